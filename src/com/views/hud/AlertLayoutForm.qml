import QtQuick
import Zeva

Dialog {
    id: root

    required property AlertLayout view

    parchment: true
    title: view.title

    Paragraph {
        text: root.view.desc
    }
    ButtonRow {
        PushButton {
            text: root.view.url ? "UPDATE" : "OK"

            onTapped: root.view.closeMe()
        }
    }
}

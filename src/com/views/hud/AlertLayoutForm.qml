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
            text: root.view.buttonText

            onTapped: root.view.closeMe()
        }
    }
}

import QtQuick
import Zeva

Dialog {
    id: root

    required property ConfirmPanel view

    anchors.fill: parent
    parchment: true
    title: "Are You Sure?"
    visible: view.visible

    Paragraph {
        bold: true
        text: root.view.confirmTxt
    }
    Paragraph {
        size: Theme.body
        text: root.view.confirmTxtsub
    }
    ButtonRow {
        PushButton {
            colour: "red"
            text: "CANCEL"

            onTapped: root.view.cancel()
        }
        PushButton {
            text: "CONFIRM"

            onTapped: root.view.accept()
        }
    }
}

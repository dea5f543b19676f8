import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property AlertCustomLayout view

    closable: true
    parchment: true
    title: view.title

    onClosed: view.close()

    RowLayout {
        spacing: Theme.padding

        Picture {
            implicitHeight: 68
            implicitWidth: 68
            source: root.view.picture
        }
        Paragraph {
            align: Qt.AlignLeft
            text: root.view.desc
        }
    }
    ButtonRow {
        DynamicSQForm {
            height: 38
            view: root.view.bttnRefill
            width: 100
        }
        DynamicSQForm {
            height: 38
            view: root.view.bttnVideo
            width: 100
        }
        DynamicSQForm {
            view: root.view.bttnStore
            width: 100
        }
    }
}

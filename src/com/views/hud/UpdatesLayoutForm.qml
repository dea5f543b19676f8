import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property UpdatesLayout view

    title: "What's New"

    Divider {
        Layout.fillWidth: true
    }
    ScrollColumn {
        Layout.fillWidth: true
        columnWidth: width - 12
        implicitHeight: Math.min(contentHeight, 320)

        HtmlLabel {
            Layout.fillWidth: true
            size: 12.5
            text: root.view.desc
        }
    }
    ButtonRow {
        PushButton {
            text: "CLOSE"

            onTapped: root.view.close()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Zeva

DynamicBG {
    id: root

    required property TaskResultsLayout view

    implicitHeight: content.height + 2 * content.y

    ColumnLayout {
        id: content
        spacing: 6
        width: parent.width - 2 * x
        x: 12
        y: 11

        StrokeText {
            Layout.alignment: Qt.AlignHCenter
            color: Theme.softGreen
            size: 20
            text: "Task Complete!"
        }
        StrokeText {
            Layout.fillWidth: true
            align: Qt.AlignHCenter
            text: root.view.taskName
        }
        RowLayout {
            spacing: Theme.gap

            Gain {
                icon: "icon_gold"
                text: root.view.coinsTxt
            }
            Gain {
                icon: "icon_xp"
                text: root.view.expTxt
            }
            Gain {
                icon: "icon_willpower"
                text: root.view.wpSpentTxt
            }
        }
        TaskFooter {
            Layout.fillWidth: true
            view: root.view
        }
    }

    component Gain: DynamicRR {
        property alias icon: picture.source
        property alias text: label.text

        Layout.fillWidth: true
        implicitHeight: 56

        Picture {
            id: picture
            height: 30
            width: parent.width
            y: 5
        }
        Label {
            id: label
            align: Qt.AlignHCenter
            bold: true
            width: parent.width - 2 * x
            x: 4
            y: 37
        }
    }
}

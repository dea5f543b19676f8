import QtQuick
import Zeva

Backdrop {
    id: root

    required property PitsAlertLayout view

    dimming: 0

    Item {
        anchors.bottom: parent.bottom
        height: 460
        width: parent.width

        DynamicSC {
            height: root.view.isWin ? 216 : 190
            width: parent.width - 2 * x
            x: 10
            y: 86
        }
        Picture {
            height: 100
            source: root.view.isWin ? "emblem_victory" : "emblem_defeat"
            width: 100
            x: 30
            y: 110
        }
        Column {
            spacing: 3
            width: 150
            x: 140
            y: root.view.isWin ? 120 : 130

            InkText {
                bold: true
                maxLines: 3
                size: root.view.isWin ? 12.5 : 16
                text: root.view.desc
                width: parent.width
                wrap: true
            }
            Column {
                spacing: parent.spacing
                visible: root.view.isWin

                Prize {
                    icon: "icon_fame"
                    text: root.view.fLbl
                }
                Prize {
                    icon: "chest_epic"
                    text: root.view.eLbl
                }
                Prize {
                    icon: "chest_rare"
                    text: root.view.rLbl
                }
                Prize {
                    icon: "crate"
                    text: root.view.cLbl
                }
            }
        }
        PushButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "CLOSE"
            y: root.view.isWin ? 250 : 220

            onTapped: root.view.close()
        }
    }

    component Prize: Row {
        property alias icon: picture.source
        property alias text: label.text

        spacing: 5
        visible: text !== ""

        Picture {
            id: picture
            height: 17
            width: 17
        }
        InkText {
            id: label
            bold: true
            height: 17
            width: 126
        }
    }
}

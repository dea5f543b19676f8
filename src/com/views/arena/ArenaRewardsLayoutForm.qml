import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property ArenaRewardsLayout view

    panelWidth: 310
    title: view.titleText

    Label {
        Layout.fillWidth: true
        align: Qt.AlignHCenter
        text: "The games are over, and all Rome knows these names."
        wrap: true
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 226

        Picture {
            height: 100
            source: "rays"
            width: parent.width
            y: -4
        }
        Step {
            winner: root.view.podium.second
        }
        Step {
            winner: root.view.podium.first
            x: 95
        }
        Step {
            winner: root.view.podium.third
            x: 190
        }
    }
    ButtonRow {
        PushButton {
            text: "CLOSE"

            onTapped: root.view.close()
        }
    }

    component Step: PodiumColumn {
        id: step

        anchors.bottom: parent.bottom

        Label {
            align: Qt.AlignHCenter
            size: Theme.small
            text: step.winner.classLine
            width: step.width
        }
        DynamicBG {
            height: 112 - 13 * step.winner.place
            width: step.width

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 5
                y: 12

                IconValue {
                    icon: "icon_token"
                    text: step.winner.tokens
                }
                IconValue {
                    icon: "crate"
                    text: step.winner.chests
                }
            }
            DynamicVI {
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 9
                anchors.horizontalCenter: parent.horizontalCenter
                enabled: step.winner.name !== ""
                width: 56

                onTapped: step.winner.view()
            }
        }
    }
}

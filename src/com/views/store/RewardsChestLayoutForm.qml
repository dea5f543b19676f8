import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property RewardsChestLayout view

    panelWidth: 304
    title: view.rewardsLbl

    Label {
        Layout.fillWidth: true
        align: Qt.AlignHCenter
        text: root.view.rewardsTxt
        wrap: true
    }
    Grid {
        Layout.alignment: Qt.AlignHCenter
        columns: 4
        spacing: 3

        Rows {
            model: root.view.sacks
        }
    }
    // It keeps its room while hidden, so that the satchels do not move under the player's finger.
    Item {
        Layout.fillWidth: true
        implicitHeight: 64

        Label {
            align: Qt.AlignHCenter
            anchors.fill: parent
            color: Theme.muted
            text: root.view.hint
        }
        Column {
            spacing: 6
            visible: root.view.moreSatchels
            width: parent.width

            Label {
                align: Qt.AlignHCenter
                bold: true
                color: Theme.gold
                text: root.view.buySackLbl
                width: parent.width
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                DynamicSQForm {
                    height: 38
                    view: root.view.bttnSack
                    width: 100
                }
                DynamicSQForm {
                    height: 38
                    view: root.view.bttnVideo
                    width: 100
                }
            }
        }
    }
    ButtonRow {
        DynamicSQForm {
            view: root.view.bttnShow
            width: 110
        }
    }
}

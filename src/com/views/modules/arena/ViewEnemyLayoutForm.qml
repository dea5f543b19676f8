import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property ViewEnemyLayout view

    closable: true
    panelWidth: 308
    title: view.isFilled ? view.gladiatorname : view.enemyGladiator
    titleColor: view.isFilled ? view.nameColor : Theme.gold

    onClosed: view.closeMe()

    Label {
        Layout.fillWidth: true
        Layout.margins: 12
        align: Qt.AlignHCenter
        size: 12.5
        text: root.view.isUnknown ? "No gladiator of that name walks these lands." : "The scribes are searching their scrolls..."
        visible: !root.view.isFilled
        wrap: true
    }
    ColumnLayout {
        spacing: 8
        visible: root.view.isFilled

        ProfileHeader {
            Layout.fillWidth: true
            view: root.view
        }
        Label {
            Layout.fillWidth: true
            align: Qt.AlignHCenter
            color: Theme.blue
            maxLines: 4
            size: 10.5
            text: root.view.vicLbl
            visible: text !== ""
            wrap: true
        }
        GridLayout {
            columnSpacing: Theme.gap
            columns: 2
            rowSpacing: 3

            Counter {
                stat: "Fights won"
                count: root.view._fightsWon
            }
            Counter {
                stat: "Fights lost"
                count: root.view._fightsLost
            }
            Counter {
                stat: "Duels won"
                count: root.view._duelsWon
            }
            Counter {
                stat: "Duels lost"
                count: root.view._duelsLost
            }
            Counter {
                stat: "Kills"
                count: root.view._kills
            }
            Counter {
                stat: "Deaths"
                count: root.view._deaths
            }
        }
        RowLayout {
            TextFieldForm {
                Layout.fillWidth: true
                implicitHeight: 46
                name: "Tribune post"
                placeholder: "Write on their tribune..."
                size: 12
                view: root.view.commentField
                wrap: true
            }
            DynamicSQForm {
                implicitHeight: 46
                implicitWidth: 56
                view: root.view.bttnPost
            }
        }
        GridLayout {
            columns: 2

            Action {
                icon: "assets/images/qd/attack_icon_nobg.png"
                view: root.view.bttnAttack
            }
            Action {
                view: root.view.bttnMark
            }
            Action {
                view: root.view.bttnDemote
            }
            Action {
                view: root.view.bttnLead
            }
            Action {
                view: root.view.bttnOust
            }
            Action {
                view: root.view.bttnPromote
            }
        }
    }

    component Action: DynamicSQForm {
        Layout.fillWidth: true
        implicitHeight: 34
    }
    component Counter: StatLayout {
        property real count

        Layout.fillWidth: true
        value: Format.amount(count)
    }
}

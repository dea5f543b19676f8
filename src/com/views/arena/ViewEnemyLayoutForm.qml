import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property ViewEnemyLayout view

    // The way out of the bounty scroll over it is that scroll's own.
    closable: !view.covered
    panelWidth: 308

    onClosed: view.close()

    NameLine {
        Layout.fillWidth: true
        Layout.leftMargin: 18
        Layout.rightMargin: 18
    }

    Label {
        Layout.fillWidth: true
        Layout.margins: 12
        align: Qt.AlignHCenter
        size: 12.5
        text: root.view.lookUpText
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
        RowLayout {
            spacing: 8

            Action {
                icon: "assets/images/qd/attack_icon_nobg.png"
                view: root.view.bttnAttack
            }
            Action {
                view: root.view.bttnMark
            }
        }
        // The orders of the player's ludus, apart from what any player may do.
        DynamicBGT {
            Layout.fillWidth: true
            implicitHeight: 42
            visible: root.view.hasOrders

            Label {
                bold: true
                color: Theme.cream
                height: parent.height
                size: 10.5
                text: "Ludus orders"
                width: orders.x - x - 4
                x: 10
            }
            Row {
                id: orders
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Order {
                    view: root.view.bttnLead
                }
                Order {
                    view: root.view.bttnPromote
                }
                Order {
                    view: root.view.bttnDemote
                }
                Order {
                    view: root.view.bttnOust
                }
            }
        }
    }

    component NameLine: Item {
        readonly property bool marked: root.view.showsMark

        implicitHeight: name.height + (marked ? 10 : 0)

        // A name marked for a bounty stands on parchment, where its red reads.
        Picture {
            anchors.fill: parent
            mode: Picture.Slice
            source: "parchment"
            visible: parent.marked
        }
        StrokeText {
            id: name
            align: Qt.AlignHCenter
            color: root.view.titleColor
            maxLines: 2
            outline: !parent.marked
            size: Theme.title
            text: root.view.titleName
            width: parent.width - 16
            wrap: true
            x: 8
            y: parent.marked ? 5 : 0
        }
    }
    component Order: DynamicSQForm {
        height: 32
        size: 10.5
        width: 84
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

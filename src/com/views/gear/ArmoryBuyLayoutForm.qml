import QtQuick
import Zeva

Backdrop {
    id: root

    required property ArmoryBuyLayout view

    dimming: 0.4

    onClicked: view.closeMe()

    DynamicBG {
        anchors.centerIn: parent
        height: body.y + rows.y + rows.height + 13
        width: Theme.rowWidth

        // A tap that misses a button must not close the panel.
        MouseArea {
            anchors.fill: parent
        }
        StrokeText {
            id: title
            align: Qt.AlignHCenter
            maxLines: 2
            size: Theme.title
            text: root.view.itemLbl
            width: parent.width - 2 * x
            wrap: true
            x: 24
            y: 11
        }
        CloseButton {
            onTapped: root.view.closeMe()
        }

        // Whatever lies below the name, which may take two lines.
        Item {
            id: body
            width: parent.width
            y: title.y + title.height + 9
            ArmoryCardLayoutForm {
                id: card
                glow: root.view.glow
                glowRadius: 10
                height: 114
                large: true
                picture: root.view.img
                view: root.view.card
                width: 186
                x: 16
                y: 0
            }
            Picture {
                id: sparks
                anchors.centerIn: anvil
                height: 120
                opacity: 0
                source: "rays"
                width: 120
            }
            Picture {
                id: anvil
                height: 62
                source: "icon_anvil"
                width: 76
                x: 212
                y: 8
            }
            Label {
                align: Qt.AlignHCenter
                bold: true
                text: "Forges"
                width: anvil.width
                x: anvil.x
                y: 74
            }
            Meter {
                fraction: root.view.forgeBar
                height: 16
                text: root.view.forgeLbl
                width: anvil.width
                x: anvil.x
                y: 91
            }
            Column {
                id: rows
                spacing: 3
                x: 14
                y: 124

                Repeater {
                    model: [root.view.dmg, root.view.pre, root.view.par, root.view.pro, root.view.def]

                    ForgeRowForm {
                        required property ForgeRow modelData

                        view: modelData
                    }
                }
                RankUpRow {
                    view: root.view
                }
            }
        }
    }
    Connections {
        function onForged() {
            strike.restart();
        }

        target: root.view
    }
    ParallelAnimation {
        id: strike
        NumberAnimation {
            duration: 600
            from: 1
            property: "opacity"
            target: sparks
            to: 0
        }
        NumberAnimation {
            duration: 350
            easing.type: Easing.OutBack
            from: 1.12
            property: "scale"
            targets: [card, anvil]
            to: 1
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Zeva

// The temple's two panels for a pile of chests: one or all, and what all of them held.
Item {
    id: root

    required property TempleOffers view

    Dialog {
        anchors.fill: parent
        closable: true
        title: "Open Your Chests"
        visible: root.view.openall

        onClosed: root.view.openall = false

        Row {
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: root.view.piles

                Pile {
                }
            }
        }
        ButtonRow {
            PushButton {
                text: "OPEN ONE"
                width: 100

                onTapped: root.view.buyOffer("onechest")
            }
            PushButton {
                text: "OPEN ALL"
                width: 100

                onTapped: root.view.buyOffer("allchests")
            }
        }
    }
    Dialog {
        anchors.fill: parent
        title: "Items Found!"
        visible: root.view.openedchests

        Radiance {
            Layout.fillWidth: true
            implicitHeight: 96
            source: "chest_pile"
        }
        Row {
            Layout.alignment: Qt.AlignHCenter

            Tally {
                count: root.view.comm_items
                picture: "card_comm"
                rarity: "Common"
            }
            Tally {
                count: root.view.unco_items
                picture: "card_unco"
                rarity: "Uncommon"
            }
            Tally {
                count: root.view.rare_items
                picture: "card_rare"
                rarity: "Rare"
            }
            Tally {
                count: root.view.epic_items
                picture: "card_epic"
                rarity: "Epic"
            }
        }
        ButtonRow {
            PushButton {
                text: "COLLECT"
                width: 110

                onTapped: root.view.openedchests = false
            }
        }
    }

    component Pile: Column {
        id: pile

        required property ChestPile row

        opacity: row.hasChests ? 1 : 0.45
        width: 66

        Picture {
            height: 56
            source: pile.row.picture
            width: pile.width
        }
        StrokeText {
            align: Qt.AlignHCenter
            color: Theme.white
            size: Theme.title
            text: pile.row.countText
            width: pile.width
        }
        Label {
            align: Qt.AlignHCenter
            bold: true
            size: 10.5
            text: pile.row.rarity
            width: pile.width
        }
    }
    component Tally: Item {
        id: tally

        property alias count: figure.text
        property alias picture: art.source
        property alias rarity: caption.text

        height: 72
        opacity: count === "0" ? 0.45 : 1
        width: 66

        Picture {
            id: art
            height: 56
            width: tally.width

            StrokeText {
                id: figure
                align: Qt.AlignHCenter
                anchors.fill: parent
                anchors.margins: Theme.padding
                color: Theme.white
                size: 22
            }
        }
        Label {
            id: caption
            align: Qt.AlignHCenter
            bold: true
            size: 10.5
            width: tally.width
            y: 58
        }
    }
}

import QtQuick
import Zeva

// An item's picture, name, level, trait and stats, with room for buttons on the right.
DynamicBG {
    id: root

    required property ItemRow item
    // What kind of thing the item is, shown after its level.
    property string kind
    readonly property real textX: frame.x + frame.width + 6

    implicitHeight: 76

    Picture {
        id: frame
        anchors.verticalCenter: parent.verticalCenter
        height: 56
        mode: Picture.Slice
        source: "card_" + root.item.rarity
        width: 56
        x: 7

        Picture {
            anchors.fill: parent
            anchors.margins: 6
            source: root.item.itemImage
        }
    }
    Column {
        spacing: 3
        width: root.width - x - 80
        x: root.textX
        y: 8

        StrokeText {
            size: 13
            text: root.item.itemName
            width: parent.width
        }
        Row {
            id: notes
            spacing: 6

            Label {
                id: level
                color: Theme.muted
                size: Theme.small
                text: root.item.lvlTxt
                width: Math.min(implicitWidth, notes.parent.width - trait.width - notes.spacing)
            }
            Label {
                color: Theme.muted
                size: Theme.small
                text: root.kind
                visible: text !== ""
                width: Math.min(implicitWidth, notes.parent.width - level.width - trait.width - 2 * notes.spacing)
            }
            Label {
                id: trait
                bold: true
                color: Theme.orange
                size: Theme.small
                text: root.item.mod
            }
        }
        Row {
            Repeater {
                model: 3

                Item {
                    id: stat

                    required property int index

                    height: figure.height
                    width: notes.parent.width / 3

                    IconValue {
                        id: figure
                        color: Theme.white
                        icon: Gear.statIcon(root.item.showWeaponryIcons, stat.index)
                        text: root.item.stats[stat.index]
                        width: Math.min(implicitWidth, stat.width - Math.min(diff.implicitWidth, 20))
                    }
                    Label {
                        id: diff
                        bold: true
                        color: root.item.diffColors[stat.index]
                        height: stat.height
                        size: 10
                        text: root.item.diffs[stat.index]
                        width: stat.width - x
                        x: figure.width
                    }
                }
            }
        }
    }
}

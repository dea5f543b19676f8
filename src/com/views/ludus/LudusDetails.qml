import QtQuick
import Zeva

// A ludus's description, perks and buildings.
Column {
    id: root

    required property LudusCard card

    spacing: 6

    Divider {
        width: root.width
    }
    HtmlLabel {
        maxLines: 14
        text: root.card.details
        visible: text !== ""
        width: root.width
    }
    Perk {
        detail: root.card.offPerkDetail
        icon: "icon_damage"
        title: root.card.offPerk
        width: root.width
    }
    Perk {
        detail: root.card.defPerkDetail
        icon: "icon_protection"
        title: root.card.defPerk
        width: root.width
    }
    // Three to a line, and a shorter last line centred under the others.
    Item {
        id: tiles

        readonly property int columns: 3
        readonly property real tileHeight: 60
        readonly property real tileWidth: Math.floor((width - (columns - 1) * Theme.gap) / columns)

        height: Math.ceil(buildings.count / columns) * (tileHeight + Theme.gap) - Theme.gap
        width: root.width

        Repeater {
            id: buildings
            model: root.card.buildingTiles

            FormHost {
                required property int index
                readonly property int inLine: Math.min(tiles.columns, buildings.count - line * tiles.columns)
                readonly property int line: Math.floor(index / tiles.columns)
                required property var row

                height: tiles.tileHeight
                view: row
                width: tiles.tileWidth
                x: (tiles.width - inLine * (width + Theme.gap) + Theme.gap) / 2 + index % tiles.columns * (width + Theme.gap)
                y: line * (height + Theme.gap)
            }
        }
    }

    component Perk: Item {
        property alias detail: detail.text
        property alias icon: picture.source
        property alias title: title.text

        implicitHeight: detail.y + detail.height
        visible: title.text !== ""

        Picture {
            id: picture
            height: 24
            width: 24
            y: 2
        }
        Label {
            id: title
            bold: true
            color: Theme.gold
            width: parent.width - x
            x: 30
        }
        Label {
            id: detail
            maxLines: 3
            size: 10.5
            width: title.width
            wrap: true
            x: title.x
            y: 14
        }
    }
}

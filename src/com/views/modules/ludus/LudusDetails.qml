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
    Grid {
        columns: 3
        spacing: Theme.gap

        Rows {
            model: root.card.buildingTiles
            rowWidth: Math.floor((root.width - 2 * Theme.gap) / 3)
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

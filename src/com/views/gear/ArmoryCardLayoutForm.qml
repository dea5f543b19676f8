import QtQuick
import Zeva

Picture {
    id: root

    // A large face has a larger picture and stats, and leaves its name to the panel around it.
    property bool large
    property alias picture: picture.source
    required property ArmoryCardLayout view

    implicitHeight: 92
    implicitWidth: 140
    mode: Picture.Slice
    source: "card_" + view.rarity

    StrokeText {
        align: Qt.AlignHCenter
        height: 15
        size: 11
        text: root.view.itemName
        visible: !root.large
        width: root.width - 2 * x
        x: 10
        y: 5
    }
    Picture {
        id: picture
        height: footer.y - y
        source: root.view.img
        width: root.width * 0.58 - x
        x: 8
        y: root.large ? 10 : 20
    }
    Stat {
        place: 0
        text: root.view.stat1
    }
    Stat {
        place: 1
        text: root.view.stat2
    }
    Stat {
        place: 2
        text: root.view.stat3
    }
    Footnote {
        id: footer
        text: root.view.cardRank
        width: 40
        x: 11
    }
    Footnote {
        align: Qt.AlignHCenter
        color: Theme.orange
        text: Gear.capitalised(root.view.spec)
        width: root.width - 94
        x: 51
    }
    Footnote {
        align: Qt.AlignRight
        color: Theme.blue
        text: root.view.cardTotal
        width: 32
        x: root.width - width - 11
    }

    component Footnote: Label {
        bold: true
        height: 14
        size: root.large ? Theme.body : 10
        y: root.height - 20
    }
    component Stat: IconValue {
        required property int place

        color: Theme.white
        height: picture.height / 3
        icon: Gear.statIcon(root.view.isWpn, place)
        size: root.large ? 15 : Theme.body
        width: root.width - x - 7
        x: root.width * 0.6
        y: picture.y + place * height
    }
}

import QtQuick
import Zeva

// What the forge offers for a card whose forges are used up.
DynamicBGT {
    id: root

    required property ArmoryBuyLayout view

    implicitHeight: 111
    implicitWidth: 276
    visible: view.upgRank

    Picture {
        height: 46
        source: root.view.rank.icon
        width: 46
        x: 10
        y: 10
    }
    StrokeText {
        text: "Fully forged!"
        x: 64
        y: 9
    }
    Label {
        text: "Raise this card's rank to forge it further."
        width: root.width - x - Theme.padding
        wrap: true
        x: 64
        y: 29
    }
    Label {
        bold: true
        color: root.view.duplicatesColor
        text: root.view.duplicatesText
        width: meter.width
        x: meter.x
        y: 66
    }
    Meter {
        id: meter
        colour: "blue"
        fraction: root.view.cardsHeld / root.view.cardsNeeded
        width: 152
        x: 12
        y: 85
    }
    DynamicSQForm {
        height: 40
        subColor: root.view.rank.costColor
        view: root.view.rank.bttn
        width: 92
        x: root.width - width - 8
        y: 63
    }
}

import QtQuick
import Zeva

// The row of a found item. Its three figures go inside it.
DynamicBG {
    id: root

    default property alias figures: stats.data
    required property UAItemLayout item

    implicitHeight: 87
    implicitWidth: 300

    Picture {
        height: 71
        mode: Picture.Slice
        source: root.item.card
        width: 71
        x: 8
        y: 8

        Picture {
            anchors.fill: parent
            anchors.margins: 7
            source: root.item.itemImage
        }
        StrokeText {
            align: Qt.AlignRight
            color: Theme.white
            text: root.item.itemAmt
            width: parent.width - 6
            y: 50
        }
    }
    Column {
        width: parent.width - x - Theme.padding
        x: 86
        y: 8

        StrokeText {
            size: 16
            text: root.item.itemName
            width: parent.width
        }
        Label {
            color: Theme.muted
            size: 10.5
            text: root.item.area
            width: parent.width
        }
        Row {
            id: stats
            topPadding: Theme.gap
        }
    }
}

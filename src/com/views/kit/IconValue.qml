import QtQuick
import Zeva

// A figure with its icon in front. Given a width, the figure shrinks to fit.
Item {
    id: root

    property alias color: label.color
    property alias icon: picture.source
    property real iconSize: label.size + 4
    property alias size: label.size
    property alias smallest: label.smallest
    property alias text: label.text

    implicitHeight: Math.max(iconSize, label.implicitHeight)
    implicitWidth: label.x + label.implicitWidth

    Picture {
        id: picture
        height: root.height
        width: root.iconSize
    }
    Label {
        id: label
        bold: true
        height: root.height
        width: root.width - x
        x: root.iconSize + 3
    }
}

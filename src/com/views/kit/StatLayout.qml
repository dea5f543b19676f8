import QtQuick
import Zeva

// A stat's icon, name and value on one line.
DynamicRR {
    id: root

    property color fontColor: Theme.deepOrange
    property string icon
    property real size: Theme.body
    property string stat
    property string value

    Picture {
        id: picture
        height: root.height
        source: root.icon
        width: root.icon ? Math.min(root.height - 4, 22) : 0
        x: 3
    }
    Label {
        anchors.left: picture.right
        anchors.leftMargin: 3
        anchors.right: figure.left
        anchors.rightMargin: 3
        height: root.height
        size: root.size - 1
        text: root.stat
    }
    Label {
        id: figure
        anchors.right: parent.right
        anchors.rightMargin: 6
        bold: true
        color: root.fontColor
        height: root.height
        size: root.size
        text: root.value
        width: Math.min(implicitWidth, root.width * 0.45)
    }
}

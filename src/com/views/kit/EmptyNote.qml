import QtQuick
import Zeva

// What a list or grid says in its middle while it has nothing to show.
DynamicBGT {
    property alias text: label.text

    anchors.centerIn: parent
    height: label.height + 2 * label.y
    width: 240

    Label {
        id: label
        align: Qt.AlignHCenter
        size: 12.5
        width: parent.width - 2 * x
        wrap: true
        x: 14
        y: 12
    }
}

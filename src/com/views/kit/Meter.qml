import QtQuick
import Zeva

// A bar that is filled to `fraction`, with an optional text on it.
Picture {
    id: root

    // "red", "blue", "green" or "gold".
    property string colour: "gold"
    property real fraction
    property alias text: label.text

    implicitHeight: 12
    mode: Picture.Slice
    source: "bar_track"

    Picture {
        height: root.height
        mode: Picture.Slice
        source: "bar_" + root.colour
        width: root.fraction > 0 ? Math.max(5, root.width * Math.min(root.fraction, 1)) : 0
    }
    Label {
        id: label
        align: Qt.AlignHCenter
        anchors.fill: parent
        bold: true
        color: Theme.white
        size: Theme.small
    }
}

import QtQuick
import Zeva

// A row of pips, lit or not as its owner says.
Row {
    id: root

    required property var pips
    property real size: 7

    Repeater {
        model: root.pips

        Picture {
            required property bool modelData

            height: root.size
            source: modelData ? "assets/images/qd/icons/icon_overlay_on.png" : "assets/images/qd/icons/icon_overlay_off.png"
            width: root.size
        }
    }
}

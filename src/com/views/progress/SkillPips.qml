import QtQuick
import Zeva

// A pip for each point that a skill can hold, up to ten, lit for those that it does.
Row {
    id: root

    required property real most
    property real size: 7
    required property real spent

    Repeater {
        model: root.most > 0 ? Math.min(Math.floor(root.most), 10) : 0

        Picture {
            required property int index

            height: root.size
            source: index < root.spent ? "assets/images/qd/icons/icon_overlay_on.png" : "assets/images/qd/icons/icon_overlay_off.png"
            width: root.size
        }
    }
}

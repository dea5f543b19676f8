import QtQuick
import Zeva

// The time left of the pit fight under way.
IconValue {
    color: Theme.orange
    icon: "icon_timer"
    text: Model.currPitTime
    visible: text !== ""
}

import QtQuick
import Zeva

// The view button.
PushButton {
    icon: "assets/images/qd/view_icon_nobg.png"
    iconSize: Math.min(width, height) - 9
    implicitWidth: 36
    name: "View"
}

import QtQuick
import Zeva

// The attack button.
PushButton {
    colour: "red"
    icon: "assets/images/qd/attack_icon_nobg.png"
    iconSize: Math.min(width, height) - 9
    implicitWidth: 36
    name: "Attack"
}

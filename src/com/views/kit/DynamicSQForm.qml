import QtQuick
import Zeva

PushButton {
    required property DynamicSQ view

    colour: view._bttnColor
    enabled: view.enabled
    icon: view.icon
    name: view.accessibleName
    repeats: view.repeats
    subIcon: view.subIcon
    subText: view.subText
    text: view._bttnLabel
    visible: view.visible

    onPressedChanged: view.setPressed(pressed)
    onTapped: view.tap()
}

import QtQuick
import Zeva

PushButton {
    readonly property var pictures: ({
            "fb": "assets/images/fb.png",
            "minus": "assets/images/minusIconB.png",
            "plus": "assets/images/plusIconB.png",
            "token": "assets/images/qd/rewards/reward_token.png",
            "video": "assets/images/video_arrow2.png",
            "wanted": "assets/images/wanted.png"
        })
    required property DynamicSQ view

    colour: view._bttnColor
    enabled: view.enabled
    icon: pictures[view.plusOrMinus || view._bttnType] ?? ""
    name: view._bttnLabel || view.plusOrMinus
    subIcon: view._tkns ? "icon_token" : view._coins ? "icon_gold" : ""
    subText: view._tkns || view._coins || view._bttnLabel2
    text: view._bttnLabel
    visible: view.visible

    onPressedChanged: view.setPressed(pressed)
    onTapped: view.tap()
}

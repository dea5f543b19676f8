import QtQuick
import Zeva

Tappable {
    id: root

    required property SackLayout2 view

    enabled: view.takesTap
    flashes: false
    implicitHeight: 72
    implicitWidth: 65
    name: view.satchelName

    transitions: Transition {
        to: "open"

        NumberAnimation {
            duration: 420
            easing.overshoot: 3
            easing.type: Easing.OutBack
            properties: "scale,y"
        }
        NumberAnimation {
            duration: 700
            from: 1
            property: "opacity"
            target: burst
            to: 0
        }
    }

    states: State {
        name: "open"
        when: root.view.used

        PropertyChanges {
            scale: 1
            target: prize
            y: 0
        }
    }

    onTapped: view.tapped()

    Picture {
        id: burst
        anchors.centerIn: prize
        height: 110
        opacity: 0
        rotation: 60 * opacity
        smooth: true
        source: "rays"
        visible: opacity > 0
        width: 110
    }
    Picture {
        glow: root.view.glow
        glowRadius: 12
        height: 54
        opacity: root.view.lit ? 1 : 0.45
        source: root.view.used ? "assets/images/qd/prize_boxes_open.png" : "assets/images/qd/prize_boxes_closed.png"
        width: 65
        y: 16
    }
    Picture {
        id: prize
        height: 38
        scale: 0.3
        smooth: scale !== 1
        source: root.view.rewardsItem
        width: 65
        y: 22
    }
    StrokeText {
        align: Qt.AlignHCenter
        color: Theme.white
        size: 16
        text: root.view.amount
        width: parent.width
        y: 48
    }
}

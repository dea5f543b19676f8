import QtQuick
import Zeva

// A slider of whole steps from 0 to 10.
MouseArea {
    id: root

    readonly property string name: "Strength"
    readonly property bool repeats: true
    readonly property int steps: 10
    readonly property real travel: width - knob.width
    property real value

    signal moved(real to)

    function follow(pointerX) {
        moved(Math.round((pointerX - knob.width / 2) / travel * steps));
    }

    Accessible.name: name
    Accessible.role: Accessible.Slider
    implicitHeight: Theme.touchTarget

    Accessible.onDecreaseAction: moved(value - 1)
    Accessible.onIncreaseAction: moved(value + 1)
    onPositionChanged: mouse => follow(mouse.x)
    onPressed: mouse => follow(mouse.x)

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        height: 10
        mode: Picture.Slice
        source: "bar_track"
        width: root.width

        Picture {
            height: parent.height
            mode: Picture.Slice
            source: "bar_gold"
            width: knob.x + knob.width / 2
        }
    }
    Picture {
        id: knob
        anchors.verticalCenter: parent.verticalCenter
        height: width
        source: "slider_knob"
        width: root.pressed ? 24 : 22
        x: root.travel * root.value / root.steps
    }
}

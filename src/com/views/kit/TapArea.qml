import QtQuick
import Zeva

// Makes its parent take taps, over at least a finger's width.
MouseArea {
    // What a screen reader calls it.
    required property string name
    // Whether each of its taps counts, however fast they follow each other, as a stepper's do.
    property bool repeats: false

    signal tapped

    Accessible.name: name
    Accessible.role: Accessible.Button
    anchors.centerIn: parent
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    height: Math.max(parent.height, Theme.touchTarget)
    width: Math.max(parent.width, Theme.touchTarget)

    Accessible.onPressAction: tapped()
    onClicked: tapped()
}

import QtQuick
import Zeva

// The root of an overlay's layout. It dims what lies under it, and takes the taps meant for that.
MouseArea {
    property alias dimming: veil.opacity

    acceptedButtons: Qt.AllButtons

    onWheel: wheel => wheel.accepted = true

    Rectangle {
        id: veil
        anchors.fill: parent
        color: "black"
        opacity: 0.6
    }
}

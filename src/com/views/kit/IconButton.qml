import QtQuick
import Zeva

// A picture that acts as a button.
Tappable {
    id: root

    property alias source: picture.source

    implicitHeight: 24
    implicitWidth: 24

    Picture {
        id: picture
        anchors.fill: parent
        opacity: root.enabled ? 1 : 0.45
    }
}

import QtQuick
import Zeva

// Anything that acts as a button: what is put inside it dips while pressed, and flashes on a tap.
Item {
    id: root

    default property alias content: face.data
    property bool flashes: true
    property string name
    readonly property alias pressed: area.containsPress
    property alias repeats: area.repeats

    signal tapped

    TapArea {
        id: area
        name: root.name

        onTapped: {
            if (root.flashes)
                bttnFade.restart();
            root.tapped();
        }
    }
    Item {
        id: face
        height: root.height
        opacity: area.containsPress ? 0.75 : 1
        width: root.width
        y: area.containsPress ? 1 : 0
    }
    NumberAnimation {
        id: bttnFade
        duration: 180
        from: 0.6
        property: "opacity"
        target: root
        to: 1
    }
}

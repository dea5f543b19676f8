import QtQuick
import Zeva

// A prize before a burst of light, which springs up each time that it comes into sight.
Item {
    id: root

    property alias source: prize.source

    Component.onCompleted: entrance.running = visible
    onVisibleChanged: entrance.running = visible

    Picture {
        id: light
        anchors.centerIn: parent
        height: root.height * 1.5
        smooth: entrance.running
        source: "rays"
        width: height
    }
    Picture {
        id: prize
        anchors.fill: parent
        smooth: entrance.running
    }
    ParallelAnimation {
        id: entrance

        NumberAnimation {
            duration: 420
            easing.type: Easing.OutBack
            from: 0.3
            property: "scale"
            target: prize
            to: 1
        }
        NumberAnimation {
            duration: 1200
            easing.type: Easing.OutCubic
            from: -90
            property: "rotation"
            target: light
            to: 0
        }
    }
}

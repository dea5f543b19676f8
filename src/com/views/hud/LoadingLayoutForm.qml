import QtQuick
import Zeva

Backdrop {
    id: root

    // Taps are blocked at once, but most waits are over before this has risen above 0.
    property real reveal
    required property LoadingLayout view

    dimming: 0.8 * scene.opacity

    NumberAnimation on reveal  {
        duration: 350
        from: -1.3
        running: root.visible
        to: 1
    }

    Item {
        id: scene
        anchors.fill: parent
        opacity: root.reveal
        visible: root.reveal > 0

        ClipView {
            anchors.horizontalCenter: parent.horizontalCenter
            host: root.view.loadinguic
            y: 130
        }
        StrokeText {
            align: Qt.AlignHCenter
            text: root.view.loadingLbl
            width: 260
            wrap: true
            x: 30
            y: 330
        }
    }
}

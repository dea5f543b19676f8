import QtQuick
import Zeva

Item {
    id: root

    required property ArenaDuelLayout view

    implicitHeight: 108

    Banner {
        anchors.horizontalCenter: parent.horizontalCenter
        source: "banner_arena"
    }
    DynamicBG {
        anchors.bottom: parent.bottom
        height: 50
        width: parent.width

        StrokeText {
            size: 16
            text: "The Arena"
            x: 12
            y: 7
        }
        Label {
            size: 10.5
            text: "Duel a rival for fame and coin."
            x: 12
            y: 27
        }
        DynamicAI {
            anchors.verticalCenter: parent.verticalCenter
            height: 36
            iconSize: 24
            size: 15
            text: "FIGHT"
            width: 104
            x: parent.width - width - 8

            onTapped: root.view.initAttack()
        }
    }
}

import QtQuick
import Zeva

DynamicBG {
    id: root

    required property ArenaPastWinnersLayout view

    implicitHeight: 128

    StrokeText {
        align: Qt.AlignHCenter
        color: Theme.cream
        text: root.view.ttl
        width: parent.width - 2 * x
        x: Theme.padding
        y: 9
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 3
        y: 30

        PodiumColumn {
            winner: root.view.podium.first
        }
        PodiumColumn {
            winner: root.view.podium.second
        }
        PodiumColumn {
            winner: root.view.podium.third
        }
    }
}

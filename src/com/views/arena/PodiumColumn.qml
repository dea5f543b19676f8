import QtQuick
import Zeva

// A season's winner: portrait and medal, name and fame, then what is put inside it.
Column {
    id: root

    required property PodiumPlace winner

    opacity: winner.hasWinner ? 1 : 0.4
    spacing: 2
    width: 92

    Tappable {
        anchors.horizontalCenter: parent.horizontalCenter
        enabled: root.winner.hasWinner
        height: portrait.height
        name: root.winner.name
        width: portrait.width

        onTapped: root.winner.view()

        HeadFrame {
            id: portrait
            head: root.winner.head
        }
        RankBadge {
            height: 28
            rank: root.winner.place
            width: 28
            x: 33
            y: 25
        }
    }
    StrokeText {
        align: Qt.AlignHCenter
        size: 12.5
        text: root.winner.name
        width: root.width
    }
    IconValue {
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "icon_fame"
        text: root.winner.fame
        visible: text !== ""
        width: Math.min(implicitWidth, root.width)
    }
}

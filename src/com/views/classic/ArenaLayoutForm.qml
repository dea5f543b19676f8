import QtQuick
import Zeva

GladiatorPanel {
    id: root

    required property ArenaLayout view

    row: view

    Row {
        IconValue {
            anchors.verticalCenter: parent.verticalCenter
            icon: "icon_fame"
            text: root.view.fameLbl
            width: 76
        }
        RankBadge {
            height: 24
            rank: root.view.ranking
            width: 24
        }
    }
}

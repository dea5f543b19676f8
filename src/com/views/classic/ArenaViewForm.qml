import QtQuick
import Zeva

Item {
    id: root

    required property ArenaView view

    BannerRow {
        id: tabs
        tabs: [root.view.bttnArena, root.view.bttnChallenges, root.view.bttnRankings, root.view.bttnTribute]
    }
    RankingListView {
        anchors.fill: parent
        anchors.topMargin: tabs.y + tabs.height + Theme.gap
        model: root.view.moduleLayout
        rankings: root.view.rankings
    }
}

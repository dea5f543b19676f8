import QtQuick
import Zeva

Item {
    id: root

    required property ArenaDuelsView view

    RankingListView {
        anchors.fill: parent
        model: root.view.moduleLayout
        rankings: root.view.rankings
        visible: !root.view.showsResults
    }
    RowListView {
        anchors.fill: parent
        model: root.view.moduleLayout2
        topMargin: 6
        visible: root.view.showsResults
    }
}

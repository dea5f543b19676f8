import QtQuick
import Zeva

// A list that may end in the rankings, and tells them how far the player has scrolled.
RowListView {
    id: root

    required property RankingList rankings

    function tellPosition() {
        forceLayout();
        const bottom = contentY + height - 1;
        rankings.chkScroll(atYEnd ? count - 1 : Math.max(indexAt(0, bottom), indexAt(0, bottom - spacing)));
    }

    // Later, because a batch changes the list that is being laid out.
    onContentYChanged: Qt.callLater(tellPosition)
    onCountChanged: Qt.callLater(tellPosition)

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.25
        parent: root
        visible: root.rankings.callLazy
    }
}

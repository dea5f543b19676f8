import QtQuick
import Zeva

// An arena rank: a medal for the first three, a number on a roundel for the rest.
Picture {
    id: root

    required property real rank

    implicitHeight: 32
    implicitWidth: 32
    source: mark.picture

    RankMark {
        id: mark
        place: root.rank
    }
    Label {
        align: Qt.AlignHCenter
        anchors.fill: parent
        bold: true
        color: Theme.white
        size: mark.isLong ? Math.max(root.height * 0.34, Theme.small) : root.height * 0.42
        text: mark.text
        visible: !mark.hasMedal
    }
}

import QtQuick
import Zeva

// An arena rank: a medal for the first three, a number on a roundel for the rest.
Picture {
    id: root

    required property real rank
    readonly property bool hasMedal: [1, 2, 3].includes(rank)

    implicitHeight: 32
    implicitWidth: 32
    source: hasMedal ? "medal_" + rank : "icon_roundel"

    Label {
        align: Qt.AlignHCenter
        anchors.fill: parent
        bold: true
        color: Theme.white
        size: root.rank < 100 ? root.height * 0.42 : Math.max(root.height * 0.34, Theme.small)
        text: root.rank > 0 ? root.rank : "-"
        visible: !root.hasMedal
    }
}

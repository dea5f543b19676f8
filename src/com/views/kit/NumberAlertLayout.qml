import QtQuick
import Zeva

// A badge with a count, which grows smaller as it must to fit. It hides while the count is 0.
Picture {
    id: root

    property real num

    implicitHeight: 20
    implicitWidth: 20
    source: "assets/images/qd/capital_bubble.png"
    visible: num > 0

    Label {
        align: Qt.AlignHCenter
        anchors.fill: parent
        anchors.margins: 2
        bold: true
        color: Theme.white
        size: 10.5
        smallest: 0
        text: root.num
    }
}

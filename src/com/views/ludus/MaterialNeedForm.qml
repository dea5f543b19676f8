import QtQuick
import Zeva

Column {
    id: root

    required property MaterialNeed view

    MaterialLayoutForm {
        view: root.view
        x: 2
    }
    Label {
        align: Qt.AlignHCenter
        bold: true
        color: root.view._fontColor
        size: 12
        text: root.view.qtyLbl
        width: 40

        // Red is hard to read on the panel's brown.
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: 2
            anchors.margins: 1
            anchors.rightMargin: 2
            color: "black"
            radius: 4
            z: -1
        }
    }
    Label {
        align: Qt.AlignHCenter
        color: Theme.muted
        size: Theme.small
        text: root.view.stockTxt
        width: 40
    }
}

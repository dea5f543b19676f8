import QtQuick
import Zeva

Tappable {
    id: root

    required property AreaControl view

    implicitHeight: 62
    implicitWidth: 48
    name: view.caption

    onTapped: view.tapped()

    Picture {
        height: width
        mode: Picture.Slice
        source: root.view.cardArt
        width: root.width

        Picture {
            anchors.fill: parent
            anchors.margins: 6
            opacity: root.view.img ? 1 : 0.4
            source: root.view.slotArt
        }
    }
    NumberAlertLayout {
        height: 18
        num: root.view.count
        width: 18
        x: root.width - 15
        y: -4
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        bold: true
        size: 10
        text: root.view.caption
        y: root.width
    }
}

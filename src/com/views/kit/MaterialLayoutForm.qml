import QtQuick
import Zeva

Picture {
    id: root

    required property MaterialLayout view

    implicitHeight: 36
    implicitWidth: 36
    mode: Picture.Stretch
    source: "assets/images/qd/icons/whiteBG.png"
    visible: view.visible

    Picture {
        anchors.fill: parent
        anchors.margins: root.width / 9
        opacity: area.pressed ? 0.7 : 1
        source: root.view.picture
    }
    Label {
        align: Qt.AlignRight
        anchors.bottom: parent.bottom
        bold: true
        color: root.view._fontColor
        size: Math.max(Theme.small, root.height * 0.27)
        text: root.view.qtyLbl
        visible: root.view.showQty
        width: root.width - 2
    }
    TapArea {
        id: area
        name: root.view.myImg
        visible: root.view.opensPanel

        onTapped: root.view.tap()
    }
}

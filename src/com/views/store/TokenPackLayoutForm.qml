import QtQuick
import Zeva

Tappable {
    id: root

    required property TokenPackLayout view

    implicitHeight: 96
    implicitWidth: 98
    name: view.packName

    onTapped: view.tapped()

    DynamicBG {
        anchors.fill: parent
    }
    Picture {
        height: 48
        opacity: root.enabled ? 1 : 0.5
        source: root.view.picture
        width: parent.width
        y: 5
    }
    StrokeText {
        align: Qt.AlignHCenter
        color: Theme.white
        size: 12.5
        text: root.view.caption
        width: parent.width - 2 * x
        x: 6
        y: 52
    }
    Picture {
        height: 21
        mode: Picture.Slice
        source: root.enabled ? "bttn_norm" : "bttn_gray"
        width: parent.width - 2 * x
        x: 12
        y: 69

        Label {
            align: Qt.AlignHCenter
            anchors.bottomMargin: 5
            anchors.fill: parent
            anchors.margins: 4
            bold: true
            color: Theme.white
            text: root.view.bttnLabel
        }
    }
}

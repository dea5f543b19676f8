import QtQuick
import Zeva

// The picture at the head of a screen, with the screen's title on it.
Picture {
    property alias title: label.text

    implicitHeight: 90
    implicitWidth: 320
    mode: Picture.Stretch

    DynamicBGT {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 5
        anchors.horizontalCenter: parent.horizontalCenter
        height: 26
        visible: label.text !== ""
        width: Math.min(label.implicitWidth + 36, parent.width - 16)

        StrokeText {
            id: label
            align: Qt.AlignHCenter
            anchors.fill: parent
            anchors.margins: 6
            size: 16
        }
    }
}

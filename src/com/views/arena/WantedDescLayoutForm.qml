import QtQuick
import Zeva

DynamicSC {
    required property WantedDescLayout view

    implicitHeight: 90

    Picture {
        height: 64
        source: "assets/images/wanted.png"
        width: 64
        x: 14
        y: 13
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 16
        x: 84

        StrokeText {
            color: Theme.crimson
            outline: false
            size: Theme.title
            text: "WANTED"
        }
        InkText {
            size: 10.5
            text: "Strike the killing blow and the price is yours. To put a price on a rival, MARK them from their profile."
            width: parent.width
            wrap: true
        }
    }
}

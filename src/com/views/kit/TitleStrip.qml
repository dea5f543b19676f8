import QtQuick
import Zeva

// A title on the dark strip.
DynamicBGT {
    property alias size: label.size
    property alias text: label.text

    implicitHeight: 32
    implicitWidth: Theme.rowWidth

    StrokeText {
        id: label
        align: Qt.AlignHCenter
        anchors.fill: parent
        anchors.leftMargin: Theme.padding
        anchors.rightMargin: Theme.padding
    }
}

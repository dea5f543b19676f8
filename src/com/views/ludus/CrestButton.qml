import QtQuick
import Zeva

// A crest that opens the crest editor.
Tappable {
    property alias crest: logo.myData

    implicitHeight: 66
    implicitWidth: 66
    name: "Edit crest"

    DynamicLOGO {
        id: logo
        anchors.fill: parent
    }
    DynamicBGT {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: 16
        width: 54

        Label {
            anchors.centerIn: parent
            bold: true
            size: Theme.small
            text: "CHANGE"
        }
    }
}

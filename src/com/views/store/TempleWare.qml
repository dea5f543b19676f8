import QtQuick
import Zeva

// A row of the temple: a picture, what it is, and the button put inside it.
DynamicBG {
    default property alias button: slot.data
    // Further items under the texts.
    property alias details: texts.data
    property alias note: note.text
    property alias picture: picture.source
    property alias text: description.text
    property alias title: heading.text

    implicitHeight: 68
    implicitWidth: Theme.rowWidth

    Picture {
        id: picture
        height: parent.height
        width: 50
        x: 8
    }
    Column {
        id: texts
        anchors.verticalCenter: parent.verticalCenter
        width: slot.x - x - Theme.gap
        x: 64

        StrokeText {
            id: heading
            width: parent.width
        }
        Label {
            id: description
            size: 10.5
            visible: text !== ""
            width: parent.width
            wrap: true
        }
        Label {
            id: note
            bold: true
            color: Theme.softGreen
            visible: text !== ""
            width: parent.width
        }
    }
    Item {
        id: slot
        anchors.verticalCenter: parent.verticalCenter
        height: 38
        width: 80
        x: parent.width - width - Theme.padding
    }
}

import QtQuick
import Zeva

Picture {
    id: root

    required property RoundLayout view

    implicitHeight: Math.max(story.height + 16, 44)
    mode: Picture.Slice
    source: "parchment"

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: -3
        width: 40
        x: 6

        InkText {
            align: Qt.AlignHCenter
            bold: true
            size: Theme.small
            text: "ROUND"
            width: parent.width
        }
        StrokeText {
            align: Qt.AlignHCenter
            color: root.view.rndColor
            size: 20
            text: root.view.rndNum
            width: parent.width
        }
    }
    InkText {
        id: story
        anchors.verticalCenter: parent.verticalCenter
        maxLines: 12
        size: 11
        text: root.view.details
        width: parent.width - x - Theme.padding
        wrap: true
        x: 52
    }
}

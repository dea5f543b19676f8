import QtQuick
import Zeva

Backdrop {
    id: root

    required property TutorialLayout view

    Picture {
        anchors.bottom: panel.top
        anchors.bottomMargin: -10
        height: 183
        source: "assets/images/qd/followers_victorinus.png"
        width: 140
        x: 16
    }
    DynamicBG {
        id: panel
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 64
        anchors.horizontalCenter: parent.horizontalCenter
        height: words.height + 2 * words.y
        width: Theme.rowWidth

        Column {
            id: words
            spacing: 6
            width: parent.width - 2 * x
            x: 16
            y: 14

            StrokeText {
                text: "Victorinus"
            }
            Label {
                color: Theme.white
                size: 12.5
                text: root.view.txt
                width: parent.width
                wrap: true
            }
            Label {
                align: Qt.AlignRight
                color: Theme.muted
                size: 10.5
                text: "Tap anywhere to continue"
                width: parent.width
            }
        }
    }
    TapArea {
        name: "Continue"

        onTapped: root.view.closeMe()
    }
}

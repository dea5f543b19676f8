import QtQuick
import Zeva

Item {
    id: root

    required property UALayout view

    // The tab bar under it stays in use.
    Backdrop {
        clip: true
        dimming: 1
        height: 460
        width: parent.width

        StrokeText {
            align: Qt.AlignHCenter
            color: root.view.captionColor
            height: 30
            size: root.view.captionSize
            text: root.view.chestLbl
            width: parent.width - 2 * x
            x: Theme.padding
            y: 22
        }
        ClipView {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 340
            host: root.view.uic
            width: 460
            y: root.view.isRevealed ? 20 : 70

            Behavior on y  {
                enabled: root.view.isRevealed

                NumberAnimation {
                    duration: 240
                    easing.type: Easing.OutCubic
                }
            }
        }
        Item {
            height: 220
            visible: !root.view.isRevealed
            width: parent.width
            y: 130

            TapArea {
                name: "Dig"
                repeats: true

                onPressed: root.view.dig()
            }
        }
        Column {
            spacing: Theme.gap
            visible: root.view.showsInstructions
            width: parent.width
            y: 70

            StrokeText {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 24
                text: "Unearth It!"
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 12.5
                text: "Tap the mound, and keep tapping, to dig it out."
            }
        }
        Meter {
            anchors.horizontalCenter: parent.horizontalCenter
            fraction: root.view.tapCnt / 100
            height: 14
            visible: !root.view.isRevealed
            width: 200
            y: 366
        }
        Column {
            id: find
            spacing: Theme.gap
            visible: root.view.isRevealed
            width: parent.width
            y: 288

            NumberAnimation on scale  {
                duration: 420
                easing.type: Easing.OutBack
                from: 0.3
                running: find.visible
                to: 1
            }

            StrokeText {
                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.title
                text: "It Is Yours!"
            }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter

                Rows {
                    model: root.view.moduleLayout
                }
            }
            DynamicBG {
                anchors.horizontalCenter: parent.horizontalCenter
                height: 87
                visible: root.view.foundTokens
                width: 300

                Picture {
                    height: parent.height
                    source: "tokens_4"
                    width: 64
                    x: Theme.padding
                }
                StrokeText {
                    color: Theme.white
                    height: parent.height
                    size: 15
                    text: root.view.tokensTxt
                    width: parent.width - x - Theme.padding
                    x: 82
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 412

            PushButton {
                height: 36
                text: "OPEN IT"
                visible: root.view.canOpen
                width: 120

                onTapped: root.view.openMe()
            }
            PushButton {
                height: 36
                text: "COLLECT"
                visible: root.view.isRevealed
                width: 120

                onTapped: root.view.close()
            }
        }
    }
}

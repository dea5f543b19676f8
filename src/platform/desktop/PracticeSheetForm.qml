import QtQuick
import Zeva

// Plain on purpose, and without the game's theme: this is the phone speaking.
Rectangle {
    id: root

    readonly property color accent: "#2457c5"
    readonly property color faint: "#5c6470"
    readonly property color ink: "#1b1f26"
    readonly property color mist: "#e4e8ef"
    required property PracticeSheet view

    anchors.fill: parent
    color: "#a6000000"
    visible: view.visible

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.ArrowCursor

        onWheel: wheel => wheel.accepted = true
    }
    Rectangle {
        anchors.bottom: parent.bottom
        color: "#fbfcfe"
        enabled: !root.view.playing
        height: column.height + 28
        width: parent.width

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 9
            width: parent.width - 32

            Item {
                height: 17
                width: parent.width

                PlainText {
                    bold: true
                    color: root.faint
                    height: parent.height
                    text: root.view.service
                }
                Rectangle {
                    anchors.right: parent.right
                    color: "#ffe08a"
                    height: parent.height
                    width: 64

                    PlainText {
                        align: Qt.AlignHCenter
                        anchors.fill: parent
                        bold: true
                        color: root.ink
                        size: 10
                        text: "PRACTICE"
                    }
                }
            }
            Rectangle {
                color: root.mist
                height: root.view.hasPicture ? 164 : 1
                width: parent.width

                Picture {
                    anchors.fill: parent
                    anchors.bottomMargin: 4
                    source: root.view.picture
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    color: root.accent
                    height: 4
                    visible: root.view.hasPicture
                    width: parent.width * root.view.progress
                }
            }
            Paragraph {
                bold: true
                size: 17
                text: root.view.title
            }
            Paragraph {
                size: 12.5
                text: root.view.text
            }
            Paragraph {
                color: root.faint
                text: root.view.footnote
            }
            Repeater {
                model: root.view.labels

                MouseArea {
                    id: button

                    required property int index
                    required property string modelData
                    readonly property string name: modelData
                    readonly property bool first: index === 0
                    readonly property bool prominent: first && root.view.firstStandsOut

                    Accessible.name: name
                    Accessible.role: Accessible.Button
                    cursorShape: Qt.PointingHandCursor
                    height: 34
                    opacity: pressed ? 0.7 : 1
                    width: column.width

                    Accessible.onPressAction: root.view.choose(index)
                    onClicked: root.view.choose(index)

                    Rectangle {
                        anchors.fill: parent
                        color: button.prominent ? root.accent : root.mist
                    }
                    PlainText {
                        align: Qt.AlignHCenter
                        anchors.fill: parent
                        bold: true
                        color: button.prominent ? "white" : root.view.playing ? root.faint : root.accent
                        size: 13
                        text: button.name
                    }
                }
            }
        }
    }

    component Paragraph: PlainText {
        color: root.ink
        maxLines: 10
        visible: text !== ""
        width: column.width
        wrap: true
    }
}

import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property LevelUpLayout view

    parchment: true

    Item {
        Layout.fillWidth: true
        implicitHeight: 130

        Picture {
            height: 130
            source: "assets/images/qd/followers_victorinus.png"
            width: 100
        }
        Picture {
            height: 130
            source: "rays"
            width: 150
            x: 100
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            x: 100

            StrokeText {
                align: Qt.AlignHCenter
                color: Theme.yellow
                size: 24
                text: "LEVEL UP!"
                width: parent.width
            }
            StrokeText {
                align: Qt.AlignHCenter
                bottomColor: Theme.gold
                color: Theme.white
                size: 54
                text: root.view.newlevel
                width: parent.width
            }
        }
    }
    Paragraph {
        bold: true
        text: "The crowd is learning your name!"
    }
    Paragraph {
        text: "You have grown stronger, and there are new points for you to spend on your stats and skills."
    }
    ButtonRow {
        PushButton {
            colour: "red"
            text: "LATER"

            onTapped: root.view.close()
        }
        PushButton {
            text: "SPEND POINTS"
            width: 110

            onTapped: root.view.goToSkills()
        }
    }
}

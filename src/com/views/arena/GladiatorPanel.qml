import QtQuick
import Zeva

// The layout of a GladiatorRow. What is put inside it goes under the name and the level.
DynamicBG {
    id: root

    default property alias content: lines.data
    required property GladiatorRow row

    implicitHeight: Math.max(lines.height, 52) + 14

    TapArea {
        name: root.row.myName

        onTapped: root.row.view()
    }
    HeadFrame {
        anchors.verticalCenter: parent.verticalCenter
        head: root.row.head
        x: 8
    }
    Column {
        id: lines
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        width: (crest.visible ? crest.x : attack.x) - x - 4
        x: 60

        StrokeText {
            color: root.row.nameColor
            size: 13
            text: root.row.gladiatorname
            width: parent.width
        }
        Label {
            color: Theme.muted
            size: 10.5
            text: root.row.levelLine
            width: parent.width
        }
    }
    Tappable {
        id: crest
        anchors.verticalCenter: parent.verticalCenter
        height: 30
        name: root.row.ludus
        visible: root.row.hasCrest
        width: 30
        x: attack.x - width - 3

        onTapped: root.row.initFind()

        DynamicLOGO {
            anchors.fill: parent
            myData: root.row.ludusLogo
        }
    }
    DynamicAI {
        id: attack
        anchors.verticalCenter: parent.verticalCenter
        height: 36
        visible: root.row.canAttack
        x: root.width - width - 8

        onTapped: root.row.initAttack()
    }
}

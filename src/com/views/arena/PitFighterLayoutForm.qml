import QtQuick
import Zeva

DynamicBG {
    id: root

    required property PitFighterLayout view

    implicitHeight: 99

    ClipView {
        height: 89
        host: root.view.figure
        width: 78
        x: 7
        y: 5
    }
    Column {
        spacing: 2
        width: parent.width - x - Theme.padding
        x: 92
        y: 9

        StrokeText {
            size: 16
            text: root.view.fighterName
            width: parent.width
        }
        IconValue {
            icon: "icon_skull"
            size: 10.5
            text: root.view.winLbl
            width: attack.x - parent.x
        }
        IconValue {
            icon: "icon_parry"
            size: 10.5
            text: root.view.lossLbl
            width: attack.x - parent.x
        }
    }
    IconValue {
        color: Theme.brightGold
        icon: "icon_gold"
        size: 13
        text: root.view.costLabel
        width: 96
        x: 91
        y: 70
    }
    Item {
        visible: root.view.isUnderWay
        x: 190
        y: 71

        PitClock {
        }
    }
    Label {
        align: Qt.AlignHCenter
        bold: true
        color: root.view.stageColor
        size: 10.5
        text: root.view.stageText
        width: attack.width
        x: attack.x
        y: attack.y - 15
    }
    DynamicAI {
        id: attack
        enabled: root.view.canAttack
        height: 38
        width: 48
        x: root.width - width - 9
        y: 51

        onTapped: root.view.fight()
    }
}

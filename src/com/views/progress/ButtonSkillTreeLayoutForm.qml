import QtQuick
import Zeva

Tappable {
    id: root

    required property ButtonSkillTreeLayout view

    implicitHeight: 86
    implicitWidth: 72
    name: view.lbl

    onTapped: view.tapped()

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        glow: root.view.glow
        glowRadius: 3
        height: 50
        source: root.view.picture
        width: 50
    }
    SkillPips {
        anchors.horizontalCenter: parent.horizontalCenter
        pips: root.view.pips
        y: 52
    }
    Label {
        align: Qt.AlignHCenter
        bold: true
        color: root.view.unlocked ? Theme.cream : Theme.muted
        maxLines: 2
        size: Theme.small
        text: root.view.lbl
        width: parent.width
        wrap: true
        y: 61
    }
}

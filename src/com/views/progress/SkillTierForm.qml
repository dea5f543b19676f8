import QtQuick
import Zeva

DynamicBG {
    id: root

    required property SkillTier view

    implicitHeight: grid.y + grid.height + 5
    source: "panel_1"

    IconValue {
        anchors.horizontalCenter: parent.horizontalCenter
        color: root.view.unlocked ? Theme.gold : Theme.muted
        icon: root.view.unlocked ? "icon_check" : "icon_lock"
        size: 10.5
        text: root.view.caption
        y: 7
    }
    Grid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 4
        y: 26

        Rows {
            model: root.view.nodes
        }
    }
}

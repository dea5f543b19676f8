import QtQuick
import Zeva

DynamicBG {
    id: root

    required property RanksLayout view
    readonly property real textX: view.hasPortrait ? 92 : 46

    implicitHeight: view.hasPortrait ? 58 : 45

    RankBadge {
        rank: root.view.rank
        x: 8
        y: (root.height - height) / 2
    }
    Loader {
        active: root.view.hasPortrait
        x: 42
        y: 5

        sourceComponent: HeadFrame {
            head: root.view.head
            height: 48
            width: 44
        }
    }
    StrokeText {
        color: root.view.nameColor
        size: 13
        text: root.view.gladiatorname
        width: button.x - x - 4
        x: root.textX
        y: root.height / 2 - 16
    }
    Label {
        size: 10.5
        text: root.view.gladiatorclass
        width: fame.x - x - 4
        x: root.textX
        y: root.height / 2 + 1
    }
    IconValue {
        id: fame
        icon: "icon_fame"
        text: root.view.fame
        width: 58
        x: button.x - width - 2
        y: root.height / 2
    }
    DynamicVI {
        id: button
        x: root.width - width - 8
        y: (root.height - height) / 2

        onTapped: root.view.view()
    }
}

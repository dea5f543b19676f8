import QtQuick
import Zeva

// The lower half of a task's row or card: its needs and rank beside its button.
Item {
    id: root

    required property TaskPanel view

    implicitHeight: 38

    Row {
        spacing: 9

        Need {
            amount: root.view.reqStr
            color: root.view.strColor
            shown: root.view.needsStr
            icon: "icon_strength"
        }
        Need {
            amount: root.view.reqQck
            color: root.view.qckColor
            shown: root.view.needsQck
            icon: "icon_quickness"
        }
        Need {
            amount: root.view.reqFort
            color: root.view.fortColor
            shown: root.view.needsFort
            icon: "icon_fortitude"
        }
    }
    Meter {
        fraction: root.view.rankBar
        height: 15
        text: root.view.rankTxt
        width: button.x - x - Theme.padding
        x: 16
        y: 21
    }
    Picture {
        height: 22
        source: "rank_" + root.view.rank
        width: 22
        x: -2
        y: 17
    }
    DynamicSQForm {
        id: button
        anchors.right: parent.right
        height: root.height
        subIcon: "icon_willpower"
        subText: root.view.wpTxt
        view: root.view.taskButton
        width: 84
    }

    component Need: IconValue {
        required property real amount
        required property bool shown

        text: Format.amount(amount)
        visible: shown
    }
}

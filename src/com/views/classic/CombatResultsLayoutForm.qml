import QtQuick
import QtQuick.Layouts
import Zeva

FightSheet {
    id: root

    required property CombatResultsLayout view

    card: view

    StrokeText {
        Layout.fillWidth: true
        align: Qt.AlignHCenter
        size: 12.5
        text: root.view.missioNote
        visible: root.view.offersMercy
    }
    ButtonRow {
        visible: root.view.offersMercy

        DynamicSQForm {
            height: 40
            icon: "icon_missio_up"
            iconSize: 28
            size: Theme.heading
            view: root.view.mercyBttn
            width: 124
        }
        PushButton {
            colour: "red"
            height: 40
            icon: "icon_missio_down"
            iconSize: 28
            size: Theme.heading
            text: "KILL"
            width: 124

            onTapped: root.view.initKill()
        }
    }
    ButtonRow {
        spacing: 6

        DynamicSQForm {
            view: root.view.withdraw
            width: 100
        }
        DynamicVI {
            visible: !root.view.offersMercy

            onTapped: root.view.view()
        }
        DynamicAI {
            enabled: root.view.canAttack
            opacity: enabled ? 1 : 0.5
            text: "ATTACK AGAIN"
            visible: !root.view.offersMercy
            width: 128

            onTapped: root.view.initAttack()
        }
    }
}

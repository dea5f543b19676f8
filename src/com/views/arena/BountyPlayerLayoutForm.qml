import QtQuick
import Zeva

GladiatorPanel {
    id: root

    required property BountyPlayerLayout view

    row: view

    Label {
        size: 10.5
        text: root.view.payee
        width: parent.width
    }
    IconValue {
        color: Theme.brightGold
        icon: root.view.bountyIcon
        text: root.view.bounty
        visible: text !== ""
        width: parent.width
    }
}

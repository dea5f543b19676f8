import QtQuick
import Zeva

ItemPanel {
    id: root

    required property ShopRow view

    implicitHeight: 87
    item: view
    kind: view.area

    Row {
        spacing: 8
        visible: root.view.str > 0 || root.view.qck > 0
        x: root.textX
        y: 64

        Label {
            color: Theme.muted
            height: 14
            size: Theme.small
            text: "Requires"
        }
        Requirement {
            held: root.view.currStr
            icon: "icon_strength"
            wanted: root.view.str
        }
        Requirement {
            held: root.view.currQck
            icon: "icon_quickness"
            wanted: root.view.qck
        }
    }
    DynamicSQForm {
        anchors.verticalCenter: parent.verticalCenter
        height: 42
        name: "Buy " + root.view.itemName
        subColor: root.view.itemCost > Model.currentCoin ? Theme.red : Theme.cream
        view: root.view.buyBttn
        width: 70
        x: root.width - width - 7
    }

    component Requirement: IconValue {
        required property real held
        required property real wanted

        color: wanted > held ? Theme.red : Theme.cream
        size: 10
        text: Format.amount(wanted)
        visible: wanted > 0
    }
}

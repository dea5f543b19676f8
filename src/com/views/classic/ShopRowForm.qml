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
        visible: root.view.hasRequirements
        x: root.textX
        y: 64

        Label {
            color: Theme.muted
            height: 14
            size: Theme.small
            text: "Requires"
        }
        Requirement {
            color: root.view.strColor
            icon: "icon_strength"
            text: root.view.strText
        }
        Requirement {
            color: root.view.qckColor
            icon: "icon_quickness"
            text: root.view.qckText
        }
    }
    DynamicSQForm {
        anchors.verticalCenter: parent.verticalCenter
        height: 42
        name: root.view.buyName
        subColor: root.view.costColor
        view: root.view.buyBttn
        width: 70
        x: root.width - width - 7
    }

    component Requirement: IconValue {
        size: 10
        visible: text !== ""
    }
}

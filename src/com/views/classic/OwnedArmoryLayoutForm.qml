import QtQuick
import Zeva

ItemPanel {
    id: root

    required property OwnedArmoryLayout view

    item: view

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        x: root.width - width - 7

        DynamicSQForm {
            height: 28
            name: "Equip " + root.view.itemName
            view: root.view.bttn
            width: 70
        }
        DynamicSQForm {
            height: 34
            name: "Sell " + root.view.itemName
            size: 10.5
            subIcon: "icon_gold"
            view: root.view.sellBttn
            width: 70
        }
    }
}

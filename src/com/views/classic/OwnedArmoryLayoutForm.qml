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
            name: root.view.equipName
            view: root.view.bttn
            width: 70
        }
        DynamicSQForm {
            height: 34
            name: root.view.sellName
            size: 10.5
            subIcon: "icon_gold"
            view: root.view.sellBttn
            width: 70
        }
    }
}

import QtQuick
import Zeva

ItemPanel {
    id: root

    required property EquipedArmoryLayout view

    item: view

    DynamicSQForm {
        anchors.verticalCenter: parent.verticalCenter
        size: 10
        view: root.view.bttn
        width: 88
        x: root.width - width - 7
    }
}

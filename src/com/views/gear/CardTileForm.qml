import QtQuick
import Zeva

Item {
    id: root

    required property CardTile view

    ArmoryCardLayoutForm {
        opacity: area.containsPress ? 0.75 : 1
        view: root.view
        width: root.width - 2 * x
        x: 2
        y: 2

        TapArea {
            id: area
            name: root.view.itemName

            onTapped: root.view.tap()
        }
    }
}

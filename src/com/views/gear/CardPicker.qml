import QtQuick
import Zeva

// The card that is worn on an area, above the others that fit there.
Item {
    id: root

    required property ArsenalCardView view

    visible: view.equipView

    AreaHeading {
        view: root.view
    }
    DynamicBG {
        id: box
        anchors.horizontalCenter: parent.horizontalCenter
        height: 108
        width: Theme.rowWidth
        y: 39

        ArmoryCardLayoutForm {
            id: card
            picture: root.view.img
            view: root.view.currEquiped
            visible: view.visible
            width: 152
            x: 8
            y: 8

            TapArea {
                name: "Current item"

                onTapped: root.view.closeEquipView()
            }
        }
        Picture {
            anchors.fill: card
            anchors.margins: 8
            opacity: 0.4
            source: root.visible ? "slot_" + root.view.currentAreaSelected : ""
            visible: !card.visible
        }
        StrokeText {
            id: itemLbl
            align: Qt.AlignHCenter
            height: 54
            maxLines: 3
            size: 12.5
            text: root.view.itemLbl
            width: 128
            wrap: true
            x: 166
            y: 9
        }
        PushButton {
            anchors.horizontalCenter: itemLbl.horizontalCenter
            text: "BACK"
            y: 66

            onTapped: root.view.closeEquipView()
        }
    }
    CardGridForm {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        anchors.topMargin: box.y + box.height + 2
        emptyText: "You have no other cards to equip here."
        view: root.view.grid
    }
}

import QtQuick
import Zeva

Item {
    id: root

    required property ArsenalCardView view

    ArmorView {
        anchors.fill: parent
        view: root.view
    }
    CardPicker {
        anchors.fill: parent
        view: root.view
    }
}

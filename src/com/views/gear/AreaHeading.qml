import QtQuick
import Zeva

// Names the area whose choices are open, and leads back to the figure.
TitleStrip {
    id: root

    required property ArsenalScreen view

    anchors.horizontalCenter: parent.horizontalCenter
    text: view.areaCaption
    y: Theme.gap

    IconButton {
        anchors.verticalCenter: parent.verticalCenter
        name: "Back"
        source: "arrow_left"
        x: 6

        onTapped: root.view.closeEquipView()
    }
}

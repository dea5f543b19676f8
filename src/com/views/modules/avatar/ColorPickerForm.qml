import QtQuick
import Zeva

Tappable {
    id: root

    required property ColorPicker view

    height: 25
    name: "Color"
    width: 25

    onTapped: view.tap()

    Rectangle {
        anchors.fill: parent
        border.color: Theme.fadedInk
        border.width: 2
        color: root.view.colorOf(root.view.previewColor)
    }
}

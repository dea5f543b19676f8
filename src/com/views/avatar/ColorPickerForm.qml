import QtQuick
import Zeva

Tappable {
    id: root

    required property ColorPicker view

    height: 25
    name: "Color"
    width: 25

    onTapped: view.tap()

    Picture {
        anchors.fill: parent
        anchors.margins: -3
        mode: Picture.Slice
        source: "portrait_frame"

        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            color: root.view.faceColor
        }
    }
}

import QtQuick
import Zeva

Tappable {
    id: root

    // What its face shows for 0, which leaves a part in the colours that it is drawn in.
    property color untinted: "black"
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
            color: root.view.previewColor === 0 ? root.untinted : root.view.colorOf(root.view.previewColor)
        }
    }
}

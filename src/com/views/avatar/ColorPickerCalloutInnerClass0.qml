import QtQuick
import Zeva

// A swatch in the grid of the colour callout. The pointer over it lights its outline.
Rectangle {
    id: swatch

    required property int modelData
    required property ColorPickerCallout outerDocument

    z: pointer.containsMouse ? 1 : 0

    MouseArea {
        id: pointer

        readonly property string name: swatch.color

        Accessible.name: name
        Accessible.role: Accessible.Button
        anchors.fill: parent
        hoverEnabled: true

        onClicked: swatch.outerDocument.commit()
        onEntered: swatch.outerDocument.preview(swatch.modelData)
        onPressed: swatch.outerDocument.preview(swatch.modelData)
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -1
        border.color: Theme.white
        border.width: 2
        color: "transparent"
        visible: pointer.containsMouse
        z: 1
    }
}

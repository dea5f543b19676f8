import QtQuick
import Zeva

// A swatch in the grid of the colour callout.
Rectangle {
    id: swatch

    required property int modelData
    required property ColorPickerCallout outerDocument

    border.color: pointer.containsMouse ? Theme.white : "#30000000"
    height: 15
    width: 15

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
}

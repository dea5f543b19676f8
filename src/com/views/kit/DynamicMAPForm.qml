import QtQuick
import Zeva

Tappable {
    id: root

    required property DynamicMAP view

    flashes: !view.clickOff
    implicitHeight: 38
    implicitWidth: 40
    name: view.caption

    onTapped: view.tapped()

    Picture {
        anchors.fill: parent
        source: "map_bg"
    }
    Repeater {
        model: root.view.pieces

        Picture {
            required property string modelData

            height: root.height
            source: modelData
            width: root.width
        }
    }
}

import QtQuick
import Zeva

Tappable {
    id: root

    required property BuildingTile view

    implicitHeight: 60
    implicitWidth: 86
    name: view.title

    onTapped: view.viewBuilding()

    DynamicRR {
        anchors.fill: parent
    }
    Picture {
        height: 44
        source: "building_" + root.view.myID
        width: parent.width
        y: 2
    }
    Label {
        bold: true
        size: 10.5
        text: root.view.title
        width: level.x - x
        x: 6
        y: 44
    }
    StrokeText {
        id: level
        anchors.right: parent.right
        anchors.rightMargin: 6
        size: 13
        text: Format.amount(root.view.lvl)
        width: Math.min(implicitWidth, 26)
        y: 42
    }
}

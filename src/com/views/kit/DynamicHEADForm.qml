import QtQuick
import Zeva

Item {
    id: root

    required property DynamicHEAD view
    // Points for a unit of the head's canvas. Tall hair and the crown may leave the box a little.
    readonly property real unit: Math.min(view.myS, width / 340, height / 430)

    implicitWidth: view.myW
    implicitHeight: view.myH
    onViewChanged: view?.added()

    Item {
        id: canvas

        anchors.centerIn: parent
        width: 400 * root.unit
        height: 480 * root.unit

        ClipView {
            anchors.fill: parent
            host: root.view.basic
        }
        ClipView {
            x: root.view.headShift.x
            y: root.view.headShift.y
            width: canvas.width
            height: canvas.height
            host: root.view.uic
        }
        Picture {
            x: root.view.crownShift.x + 85 * root.unit
            y: root.view.crownShift.y
            width: 230 * root.unit
            height: 145 * root.unit
            source: "crown"
            visible: root.view.crown
            Accessible.role: Accessible.Graphic
            Accessible.name: "Champion's crown"
        }
    }
}

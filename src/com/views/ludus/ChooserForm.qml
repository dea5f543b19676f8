import QtQuick
import QtQuick.Layouts
import Zeva

DynamicRR {
    id: root

    required property Chooser view

    Layout.fillWidth: true
    implicitHeight: view.description ? 48 : 30

    IconButton {
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.view.hasBack
        name: root.view.backName
        source: "arrow_left"
        x: 3

        onTapped: root.view.step(false)
    }
    Column {
        anchors.centerIn: parent
        width: parent.width - 60

        Label {
            align: Qt.AlignHCenter
            bold: true
            color: Theme.gold
            text: root.view.caption
            width: parent.width
        }
        Label {
            align: Qt.AlignHCenter
            maxLines: 2
            size: 10
            text: root.view.description
            visible: text !== ""
            width: parent.width
            wrap: true
        }
    }
    IconButton {
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.view.hasForward
        name: root.view.forwardName
        source: "arrow_right"
        x: parent.width - width - 3

        onTapped: root.view.step(true)
    }
}

import QtQuick
import Zeva

DynamicBGT {
    id: root

    required property ForgeRow view

    implicitHeight: 54
    implicitWidth: 276
    visible: view.visible

    Picture {
        height: root.height
        source: root.view.icon
        width: 26
        x: 7
    }
    Label {
        bold: true
        text: root.view.caption
        width: 58
        x: 37
        y: 9
    }
    StrokeText {
        color: Theme.softGreen
        size: Theme.title
        text: root.view.gain
        width: 58
        x: 37
        y: 23
    }
    Grid {
        id: chips

        readonly property real side: root.view.needs.count > 2 ? 25 : 36

        anchors.right: button.left
        anchors.rightMargin: 7
        anchors.verticalCenter: parent.verticalCenter
        columns: 3
        columnSpacing: 3

        Rows {
            model: root.view.needs
            rowHeight: chips.side
            rowWidth: chips.side
        }
    }
    DynamicSQForm {
        id: button
        height: 40
        name: "Forge " + root.view.caption
        subColor: root.view.cost > Model.currentCoin ? Theme.red : Theme.cream
        view: root.view.bttn
        width: 76
        x: root.width - width - 7
        y: 7
    }
}

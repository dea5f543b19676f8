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

        readonly property bool crowded: root.view.crowded

        anchors.verticalCenter: parent.verticalCenter
        columns: 3
        x: 96

        Repeater {
            model: root.view.needs

            IconValue {
                required property MaterialLayout row

                color: row._fontColor
                icon: row.picture
                iconSize: chips.crowded ? 16 : 24
                size: chips.crowded ? 10 : Theme.heading
                text: row.qtyLbl
                width: chips.crowded ? 32 : 48
            }
        }
    }
    DynamicSQForm {
        id: button
        height: 40
        name: root.view.forgeName
        subColor: root.view.costColor
        view: root.view.bttn
        width: 76
        x: root.width - width - 7
        y: 7
    }
}

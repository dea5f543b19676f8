import QtQuick
import Zeva

DynamicBG {
    id: root

    required property TaskLayout view

    implicitHeight: 95

    Column {
        spacing: 3
        width: parent.width - 2 * x
        x: Theme.padding
        y: 7

        StrokeText {
            text: root.view.taskName
            width: parent.width
        }
        Row {
            IconValue {
                icon: "icon_gold"
                text: root.view.coinsTxt
                width: 146
            }
            IconValue {
                color: Theme.softGreen
                icon: "icon_xp"
                text: root.view.expTxt
                width: 138
            }
        }
        TaskFooter {
            view: root.view
            width: parent.width
        }
    }
}

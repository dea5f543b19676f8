import QtQuick
import Zeva

DynamicBG {
    id: root

    required property FaqLayout view

    implicitHeight: words.height + 2 * words.y

    Column {
        id: words
        spacing: 3
        width: parent.width - 2 * x
        x: 12
        y: Theme.padding

        StrokeText {
            text: root.view.title
            width: parent.width
            wrap: true
        }
        Label {
            color: root.view.descColor
            text: root.view.desc
            width: parent.width
            wrap: true

            TapArea {
                name: root.view.title
                visible: root.view.hasLink

                onTapped: root.view.openLink()
            }
        }
    }
}

import QtQuick
import Zeva

Item {
    id: root

    required property TribuneView view

    DynamicBG {
        id: heading
        height: 58
        width: Theme.rowWidth
        x: 8
        y: 4

        Picture {
            height: 52
            source: "icon_tribune"
            width: 58
            x: 8
            y: 2
        }
        StrokeText {
            size: Theme.title
            text: "Your Tribune"
            x: 74
            y: 9
        }
        Label {
            text: "What Rome has to say of you, and to you."
            x: 74
            y: 32
        }
    }
    RowListView {
        anchors.fill: parent
        anchors.topMargin: heading.y + heading.height
        bottomMargin: Theme.gap
        model: root.view.moduleLayout
    }
    EmptyNote {
        text: "The heralds have no news for you. Make a name in the Arena, and they will."
        visible: root.view.noNews
    }
}

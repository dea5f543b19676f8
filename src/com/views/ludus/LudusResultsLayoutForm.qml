import QtQuick
import Zeva

DynamicBG {
    id: root

    required property LudusResultsLayout view

    implicitHeight: content.height + 2 * content.y

    TapArea {
        name: root.view.ludusName

        onTapped: root.view.showLudus()
    }
    Picture {
        anchors.right: content.right
        height: 14
        source: root.view.isOpen ? "arrow_up" : "arrow_down"
        width: 14
        y: content.y + 1
    }
    Column {
        id: content
        spacing: Theme.gap
        width: parent.width - 2 * x
        x: Theme.padding
        y: Theme.padding

        LudusHeading {
            card: root.view
            width: content.width

            DynamicSQForm {
                size: 10.5
                view: root.view.bttnJoin
                width: 102
            }
        }
        Loader {
            active: root.view.isOpen
            visible: active
            width: content.width

            sourceComponent: LudusDetails {
                card: root.view
            }
        }
    }
}

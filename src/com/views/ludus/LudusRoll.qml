import QtQuick
import Zeva

// A ludus's card over its members, given as `model`.
RowListView {
    id: root

    // Stands beside the figures.
    property Component buttons
    required property LudusCard card

    header: Item {
        height: caption.y + caption.height + Theme.gap
        width: root.width

        // A header grows upwards, out of sight.
        onHeightChanged: Qt.callLater(root.positionViewAtBeginning)

        DynamicBG {
            id: panel
            height: content.height + 2 * content.y
            width: root.rowWidth
            x: (root.width - width) / 2

            Column {
                id: content
                spacing: Theme.gap
                width: parent.width - 2 * x
                x: 12
                y: 12

                LudusHeading {
                    card: root.card
                    width: content.width

                    Loader {
                        sourceComponent: root.buttons
                    }
                }
                LudusDetails {
                    card: root.card
                    width: content.width
                }
            }
        }
        TitleStrip {
            id: caption
            height: 24
            text: "Members"
            width: panel.width
            x: panel.x
            y: panel.height + Theme.gap
        }
    }
}

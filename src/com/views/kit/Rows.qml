import QtQuick
import Zeva

// All rows of a short RowList, given as `model`, for a Column, Row or Grid to place.
Repeater {
    id: root

    // Left undefined, each row takes the size of its layout.
    property var rowHeight
    property var rowWidth

    FormHost {
        required property var row

        height: root.rowHeight
        view: row
        visible: row?.visible ?? false
        width: root.rowWidth
    }
}

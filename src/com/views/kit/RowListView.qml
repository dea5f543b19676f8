import QtQuick
import Zeva

// Shows a RowList, given as `model`, and builds only the rows in sight.
ListView {
    id: root

    property real rowWidth: Math.min(width, Theme.rowWidth)

    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 0
    clip: true
    currentIndex: -1
    spacing: Theme.gap

    delegate: Item {
        id: cell

        required property var row

        height: host.implicitHeight
        width: root.width

        FormHost {
            id: host
            view: cell.row
            width: root.rowWidth
            x: (root.width - width) / 2
        }
    }

    ScrollHint {
        flickable: root
    }
}

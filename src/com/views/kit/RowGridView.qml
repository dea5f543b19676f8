import QtQuick
import Zeva

// Shows a RowList, given as `model`, as tiles, and builds only those in sight.
GridView {
    id: root
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 0
    clip: true
    currentIndex: -1

    delegate: FormHost {
        required property var row

        height: root.cellHeight
        view: row
        width: root.cellWidth
    }

    ScrollHint {
        flickable: root
    }
}

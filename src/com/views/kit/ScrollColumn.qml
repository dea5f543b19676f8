import QtQuick
import QtQuick.Layouts
import Zeva

// A column of fixed content that scrolls.
Flickable {
    id: root

    property real columnWidth: Math.min(width, Theme.rowWidth)
    default property alias content: column.data
    property real padding: Theme.gap
    property alias spacing: column.spacing

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    contentHeight: column.height + 2 * padding
    flickableDirection: Flickable.VerticalFlick

    ColumnLayout {
        id: column
        spacing: Theme.gap
        width: root.columnWidth
        x: (root.width - width) / 2
        y: root.padding
    }
    ScrollHint {
        flickable: root
    }
}

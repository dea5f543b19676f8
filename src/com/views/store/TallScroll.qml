import QtQuick
import QtQuick.Layouts
import Zeva

// A tall scroll in the middle of the stage, around a column. It takes only the taps on itself.
MouseArea {
    default property alias content: column.data

    anchors.centerIn: parent
    height: column.height + 2 * column.y
    width: 300

    Picture {
        anchors.fill: parent
        mode: Picture.Slice
        source: "scrollBase_tall_1"
    }
    ColumnLayout {
        id: column
        spacing: 8
        width: parent.width - 2 * x
        x: 24
        y: 26
    }
}

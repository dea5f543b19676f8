import QtQuick
import QtQuick.Layouts
import Zeva

// A titled panel of the information tab, with what is put inside it in a grid.
DynamicBG {
    property alias columns: grid.columns
    default property alias content: grid.data
    property alias title: heading.text

    Layout.fillWidth: true
    implicitHeight: grid.y + grid.height + Theme.padding
    source: "panel_1"

    StrokeText {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
    }
    Grid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 2
        spacing: 3
        y: 27
    }
}

import QtQuick
import QtQuick.Layouts
import Zeva

// The five treasure maps side by side, each over the name of its colour.
Row {
    property alias maps: repeater.model

    Layout.alignment: Qt.AlignHCenter
    spacing: 5

    Repeater {
        id: repeater

        Column {
            id: cell

            required property DynamicMAP row

            DynamicMAPForm {
                height: 47
                view: cell.row
                width: 49
            }
            Label {
                align: Qt.AlignHCenter
                bold: true
                color: Qt.tint(cell.row.map, "#90ffffff")
                size: Theme.small
                text: cell.row.colourTitle
                width: 49
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Zeva

// A panel of the temple, with a title and an optional line over what is put inside it.
DynamicBG {
    default property alias content: column.data
    property alias text: description.text
    property alias title: heading.text

    implicitHeight: column.height + 2 * column.y
    implicitWidth: Theme.rowWidth

    ColumnLayout {
        id: column
        spacing: 5
        width: parent.width - 2 * x
        x: 12
        y: Theme.padding

        StrokeText {
            id: heading
            Layout.alignment: Qt.AlignHCenter
        }
        Label {
            id: description
            Layout.fillWidth: true
            align: Qt.AlignHCenter
            size: 10.5
            visible: text !== ""
        }
    }
}

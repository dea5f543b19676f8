import QtQuick
import Zeva

// A tick box with its caption.
Tappable {
    id: root

    property bool checked
    property alias color: label.color
    property alias outline: label.outline
    property alias text: label.text

    implicitHeight: 22
    implicitWidth: label.x + label.implicitWidth
    name: text

    Picture {
        height: root.height
        source: root.checked ? "icon_checkbox_on" : "icon_checkbox_off"
        width: height
    }
    Label {
        id: label
        bold: true
        height: root.height
        width: root.width - x
        x: root.height + 5
    }
}

import QtQuick
import QtQuick.Layouts
import Zeva

// Centred running text in a parchment Dialog.
InkText {
    Layout.fillWidth: true
    align: Qt.AlignHCenter
    maxLines: 18
    size: 12.5
    visible: text !== ""
    wrap: true
}

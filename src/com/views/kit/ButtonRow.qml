import QtQuick
import QtQuick.Layouts
import Zeva

// The buttons at the foot of a Dialog.
Row {
    Layout.alignment: Qt.AlignHCenter
    spacing: 12
}

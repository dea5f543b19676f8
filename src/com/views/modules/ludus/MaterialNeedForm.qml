import QtQuick
import Zeva

Column {
    id: root

    required property MaterialNeed view

    spacing: 1

    MaterialLayoutForm {
        height: 40
        view: root.view
        width: 40
    }
    Label {
        align: Qt.AlignHCenter
        color: Theme.muted
        size: Theme.small
        text: Format.amount(root.view.stock)
        width: 40
    }
}

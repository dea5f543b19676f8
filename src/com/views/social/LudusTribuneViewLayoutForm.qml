import QtQuick
import Zeva

Item {
    id: root

    required property LudusTribuneViewLayout view

    ComposerForm {
        placeholder: "Write to your ludus"
        view: root.view.composer
        width: Theme.rowWidth
        x: 8
        y: 57
    }
    RowListView {
        anchors.fill: parent
        anchors.topMargin: 90
        bottomMargin: Theme.gap
        model: root.view.moduleLayout
    }
}

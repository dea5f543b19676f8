import QtQuick
import Zeva

Item {
    id: root

    required property LudusFindLayout view

    RowListView {
        anchors.fill: parent
        anchors.topMargin: 32
        model: root.view.moduleLayout
        topMargin: 41
    }
    EmptyNote {
        text: "No ludus has opened its gates yet."
        visible: root.view.isEmpty
    }
    FormHost {
        height: root.height
        view: root.view.showView
        visible: view.visible
        width: root.width
    }
}

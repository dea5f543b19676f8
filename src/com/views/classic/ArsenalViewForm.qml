import QtQuick
import Zeva

Item {
    id: root

    required property ArsenalView view

    ArmorView {
        anchors.fill: parent
        view: root.view
    }
    Item {
        anchors.fill: parent
        visible: root.view.equipView

        AreaHeading {
            view: root.view
        }
        Column {
            id: box
            anchors.horizontalCenter: parent.horizontalCenter
            y: 39

            Rows {
                model: root.view.currentItemLayout
                rowWidth: Theme.rowWidth
            }
        }
        Divider {
            id: divider
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.rowWidth
            y: box.y + box.height + Theme.gap
        }
        RowListView {
            anchors.fill: parent
            anchors.topMargin: divider.y + divider.height
            model: root.view.moduleLayout
        }
    }
    ConfirmPanelForm {
        view: root.view.confirm
    }
}

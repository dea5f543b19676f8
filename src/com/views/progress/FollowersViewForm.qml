import QtQuick
import Zeva

Item {
    id: root

    required property FollowersView view

    RowListView {
        anchors.fill: parent
        model: root.view.moduleLayout
        topMargin: Theme.gap
    }
    ConfirmPanelForm {
        view: root.view.confirm
    }
}

import QtQuick
import Zeva

Item {
    id: root

    required property TaskView view

    Banner {
        source: root.view.locationPicture
    }
    BannerRow {
        id: tabs
        tabs: [root.view.ludusBttn, root.view.pozzuloiBttn, root.view.pompeiiBttn, root.view.capuaBttn, root.view.romeBttn]
    }
    RowListView {
        anchors.fill: parent
        anchors.topMargin: tabs.y + tabs.height
        model: root.view.moduleLayout
        topMargin: 36
    }
    EmptyNote {
        text: "No one here has work for you yet. Come back when your name is better known."
        visible: root.view.isLocationEmpty
    }
}

import QtQuick
import Zeva

Item {
    id: root

    required property ArmoryView view

    Banner {
        id: banner
        source: "banner_forge"
        title: root.view.ttl.titleLbl
    }
    BannerRow {
        tabs: [root.view.armoryBttn, root.view.weaponryBttn]
    }
    RowListView {
        anchors.fill: parent
        anchors.topMargin: banner.height
        model: root.view.moduleLayout
        topMargin: Theme.gap
    }
}

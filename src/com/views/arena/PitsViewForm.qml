import QtQuick
import Zeva

RowListView {
    id: root

    required property PitsView view

    model: view.moduleLayout

    header: Item {
        height: root.view.showsResults ? 6 : banner.height + Theme.gap

        Banner {
            id: banner
            source: "banner_pits"
            title: "The Pits"
            visible: !root.view.showsResults
        }
    }
}

import QtQuick
import Zeva

Item {
    id: root

    required property ArmoryCardView view

    Item {
        id: moduleLayout2
        anchors.fill: parent
        enabled: !root.view.abl.visible
        opacity: enabled ? 1 : 0.2

        Banner {
            source: "banner_forge"
        }
        FilterBox {
            id: filters
            anchors.horizontalCenter: parent.horizontalCenter
            view: root.view
            y: Theme.gap
        }
        CardGridForm {
            id: grid

            // Where the player had scrolled to, which a new choice of tiles would lose.
            property real keptY: -topMargin

            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            anchors.topMargin: filters.y + filters.height
            bottomMargin: Theme.gap
            emptyText: "No cards to show. Try another filter, or win more in the Arena and the Pits."
            topMargin: root.view.filterGroup ? 0 : 40
            view: root.view.grid

            Connections {
                function onModelAboutToBeReset() {
                    grid.keptY = grid.contentY - grid.originY;
                }
                function onCountChanged() {
                    grid.forceLayout();
                    grid.contentY = grid.originY + Math.max(-grid.topMargin, Math.min(grid.keptY, grid.contentHeight - grid.height));
                }

                target: root.view.grid.shown
            }
        }
    }
    FormHost {
        anchors.fill: parent
        view: root.view.abl
        visible: root.view.abl.visible
    }
}

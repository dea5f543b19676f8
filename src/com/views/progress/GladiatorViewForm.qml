import QtQuick
import Zeva

Item {
    id: root

    required property GladiatorView view

    BannerRow {
        id: tabs
        tabs: [root.view.bttnInfo, root.view.bttnStats, root.view.bttnSkills]
    }
    Repeater {
        model: [root.view.infoView, root.view.statsView, root.view.skillsView]

        FormHost {
            required property var modelData

            height: root.height - y
            view: modelData
            visible: view?.visible ?? false
            width: root.width
            y: tabs.y + tabs.height
        }
    }
}

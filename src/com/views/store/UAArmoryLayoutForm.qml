import QtQuick
import Zeva

FoundItem {
    id: root

    required property UAArmoryLayout view

    item: view

    FoundStat {
        stat: "deflection"
        text: root.view.deflection
    }
    FoundStat {
        stat: "protection"
        text: root.view.protection
    }
    FoundStat {
        stat: "weight"
        text: root.view.weightmod
    }
}

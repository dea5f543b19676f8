import QtQuick
import Zeva

FoundItem {
    id: root

    required property UAWeaponryLayout view

    item: view

    FoundStat {
        stat: "damage"
        text: root.view.damage
    }
    FoundStat {
        stat: "precision"
        text: root.view.precision
    }
    FoundStat {
        stat: "parry"
        text: root.view.parry
    }
}

import QtQuick
import Zeva

// The dressed gladiator, between the eight areas and above the totals of what is worn.
Picture {
    id: root

    required property ArsenalScreen view

    mode: Picture.Stretch
    source: "arsenal_bg"
    visible: !view.equipView

    ClipView {
        anchors.horizontalCenter: parent.horizontalCenter
        host: root.view.bodyLayout
        y: 304 - height
    }
    Repeater {
        model: root.view.areas

        AreaControlForm {
            required property AreaControl row

            view: row
            x: row.place % 2 ? root.width - width - 6 : 6
            y: 12 + 76 * Math.floor(row.place / 2)
        }
    }
    DynamicBG {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 3
        anchors.horizontalCenter: parent.horizontalCenter
        height: 54
        width: 312

        Grid {
            anchors.centerIn: parent
            columnSpacing: 5
            columns: 3

            Total {
                amount: root.view._damage
                caption: "Damage"
                icon: "icon_damage"
            }
            Total {
                amount: root.view._precision
                caption: "Precision"
                icon: "icon_precision"
            }
            Total {
                amount: root.view._parry
                caption: "Parry"
                icon: "icon_parry"
            }
            Total {
                amount: root.view._critMit
                caption: "Deflection"
                icon: "icon_deflection"
            }
            Total {
                amount: root.view._dmgMit
                caption: "Protection"
                icon: "icon_protection"
            }
            Total {
                amount: root.view._weightMod
                caption: "Weight"
                icon: "icon_weight"
            }
        }
    }

    component Total: IconValue {
        id: total

        required property real amount
        required property string caption

        height: 20
        iconSize: 16
        size: 10
        text: caption
        width: 95

        Label {
            align: Qt.AlignHCenter
            bold: true
            color: Theme.brightGold
            height: total.height
            size: 12.5
            text: Gear.statText(total.amount)
            width: total.width - x
            x: 68
        }
    }
}

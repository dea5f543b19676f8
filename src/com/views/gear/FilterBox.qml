import QtQuick
import Zeva

// The armory's filter header, which unfolds into its eight boxes.
DynamicBG {
    id: root

    required property ArmoryCardView view

    implicitHeight: view.filterGroup ? 128 : header.height
    implicitWidth: 308

    Tappable {
        id: header
        height: 34
        name: "Filters"
        width: root.width

        onTapped: root.view.showFilters()

        IconValue {
            color: Theme.gold
            height: header.height
            icon: "icon_filter"
            size: 12.5
            text: "Filter:"
            x: Theme.padding
        }
        Label {
            bold: true
            height: header.height
            text: root.view.filterLbl
            width: toggle.x - x - Theme.gap
            x: 68
        }
    }
    DynamicSQForm {
        id: toggle
        height: 24
        view: root.view.bttn
        width: 30
        x: root.width - width - 6
        y: 5
    }
    Loader {
        active: root.view.filterGroup
        x: 12
        y: header.height + 3

        sourceComponent: Grid {
            columns: 3
            rowSpacing: 8

            Choice {
                flagName: "showArmor"
                text: "Armor"
            }
            Choice {
                flagName: "showWeapon"
                text: "Weapons"
            }
            Choice {
                flagName: "showHardened"
                text: "Hardened"
            }
            Choice {
                flagName: "showMarksman"
                text: "Marksman"
            }
            Choice {
                flagName: "showOverpower"
                text: "Overpower"
            }
            Choice {
                flagName: "showSwift"
                text: "Swift"
            }
            Choice {
                flagName: "showEquipped"
                text: "Equipped"
            }
            Choice {
                flagName: "showAll"
                text: "All"
            }
        }
    }

    component Choice: CheckBox {
        required property string flagName

        checked: root.view.filter[flagName]
        width: 96

        onTapped: root.view.applyFilter(flagName)
    }
}

import QtQuick
import QtQuick.Layouts
import Zeva

ScrollColumn {
    id: root

    required property GladiatorStatsLayout view

    ClassCard {
        Layout.fillWidth: true
        view: root.view
    }
    FigureGroup {
        title: "Stats"

        StatLayout {
            icon: "icon_vigor"
            stat: "Vigor"
            value: Format.amount(Model.currentMaxVigor)
        }
        StatLayout {
            icon: "icon_strength"
            stat: "Strength"
            value: Format.amount(Model.currentStrength)
        }
        StatLayout {
            icon: "icon_willpower"
            stat: "Willpower"
            value: Format.amount(Model.currentMaxWillpower)
        }
        StatLayout {
            icon: "icon_fortitude"
            stat: "Fortitude"
            value: Format.amount(Model.currentFortitude)
        }
        StatLayout {
            icon: "icon_endurance"
            stat: "Endurance"
            value: Format.amount(Model.currentMaxEndurance)
        }
        StatLayout {
            icon: "icon_quickness"
            stat: "Quickness"
            value: Format.amount(Model.currentQuickness)
        }
    }
    FigureGroup {
        title: "Combat"

        StatLayout {
            icon: "icon_damage"
            stat: "Damage"
            value: Format.value(Model.currDmg)
        }
        StatLayout {
            icon: "icon_mitigation"
            stat: "Mitigation"
            value: Format.value(Model.currDmgMitigation)
        }
        StatLayout {
            icon: "icon_critical"
            stat: "Critical"
            value: root.view.critTxt
        }
        StatLayout {
            icon: "icon_parry"
            stat: "Parry"
            value: root.view.parryTxt
        }
        StatLayout {
            icon: "icon_critbonus"
            stat: "Crit Bonus"
            value: root.view.critBonusTxt
        }
        StatLayout {
            icon: "icon_dodge"
            stat: "Dodge"
            value: root.view.dodgeTxt
        }
    }
    FigureGroup {
        title: "Standing"

        StatLayout {
            icon: "icon_fame"
            stat: "Fame"
            value: Format.amount(Model.currentFame)
        }
        StatLayout {
            icon: "icon_income"
            stat: "Income"
            value: Format.amount(Model.currentIncome)
        }
        StatLayout {
            icon: "icon_rank"
            stat: "Rank"
            value: Format.amount(Model.currentRank)
        }
        StatLayout {
            icon: "icon_upkeep"
            stat: "Upkeep"
            value: Format.amount(Model.currentUpkeep)
        }
    }
    FigureGroup {
        title: "Career"

        StatLayout {
            stat: "Victories"
            value: Format.amount(Model.currentWins)
        }
        StatLayout {
            stat: "Losses"
            value: Format.amount(Model.currentLoss)
        }
        StatLayout {
            stat: "Duels Won"
            value: Format.amount(Model.currentDuelsWon)
        }
        StatLayout {
            stat: "Duels Lost"
            value: Format.amount(Model.currentDuelsLost)
        }
        StatLayout {
            stat: "Kills"
            value: Format.amount(Model.currentKills)
        }
        StatLayout {
            stat: "Deaths"
            value: Format.amount(Model.currentDeaths)
        }
        StatLayout {
            stat: "Fights"
            value: Format.amount(Model.totalFights)
        }
        StatLayout {
            stat: "Tasks"
            value: Format.amount(Model.totalTasks)
        }
    }
    FigureGroup {
        columns: 6
        title: "Materials"

        Rows {
            model: root.view.materials
            rowHeight: 44
            rowWidth: 44
        }
    }
}

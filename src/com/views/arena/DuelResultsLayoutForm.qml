import QtQuick
import QtQuick.Layouts
import Zeva

FightSheet {
    id: root

    required property DuelResultsLayout view

    card: view
    figure: view.figure

    RowLayout {
        spacing: 8

        ColumnLayout {
            spacing: 3

            RowLayout {
                Label {
                    Layout.fillWidth: true
                    bold: true
                    text: root.view.fighterState
                }
                PitClock {
                }
            }
            Meter {
                Layout.fillWidth: true
                colour: "red"
                fraction: root.view.vigorLeft
                implicitHeight: 15
                text: root.view.defender
            }
        }
        DynamicAI {
            iconSize: 16
            implicitHeight: 40
            implicitWidth: 112
            subIcon: "icon_gold"
            subText: Format.amount(root.view.myCost)
            text: "FIGHT AGAIN"

            onTapped: root.view.initAttack()
        }
    }
}

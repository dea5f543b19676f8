import QtQuick
import QtQuick.Layouts
import Zeva

// The head of the information tab: the portrait, the class and the way to the next level.
DynamicBG {
    id: root

    required property GladiatorStatsLayout view

    implicitHeight: content.height + 2 * content.y

    ColumnLayout {
        id: content
        spacing: 6
        width: parent.width - 2 * x
        x: 12
        y: 12

        RowLayout {
            spacing: Theme.padding

            DynamicHEADForm {
                view: root.view.head
            }
            ColumnLayout {
                spacing: 3

                StrokeText {
                    Layout.fillWidth: true
                    size: Theme.title
                    text: root.view.classTitle
                }
                Label {
                    Layout.fillWidth: true
                    bold: true
                    color: Theme.softGreen
                    text: root.view.classBonus
                }
                Row {
                    spacing: 9

                    Label {
                        color: Theme.muted
                        text: "Each level"
                    }
                    IconValue {
                        icon: "icon_strength"
                        text: root.view.strGain
                    }
                    IconValue {
                        icon: "icon_quickness"
                        text: root.view.qckGain
                    }
                    IconValue {
                        icon: "icon_fortitude"
                        text: root.view.fortGain
                    }
                }
            }
        }
        Label {
            Layout.fillWidth: true
            size: 10.5
            text: root.view.myHtmlText
            wrap: true
        }
        Meter {
            Layout.fillWidth: true
            fraction: root.view.xpBar
            implicitHeight: 16
            text: root.view.xpTxt
        }
    }
}

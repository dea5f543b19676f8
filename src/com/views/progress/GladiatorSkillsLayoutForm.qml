import QtQuick
import QtQuick.Layouts
import Zeva

Item {
    id: root

    required property GladiatorSkillsLayout view

    DynamicBG {
        anchors.centerIn: parent
        height: parent.height - 2 * Theme.gap
        width: Theme.rowWidth

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 11
            spacing: 3

            StrokeText {
                Layout.fillWidth: true
                align: Qt.AlignHCenter
                color: root.view.pointsColor
                size: 16
                text: root.view.pointsHeading
            }
            Repeater {
                model: [root.view.vigor, root.view.willpower, root.view.endurance, root.view.strength, root.view.fortitude, root.view.quickness]

                StatStepperForm {
                    required property StatStepper modelData

                    view: modelData
                }
            }
            RowLayout {
                Label {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.gap
                    bold: true
                    size: 13
                    text: root.view.pointsLeftTxt
                }
                DynamicSQForm {
                    implicitHeight: 34
                    implicitWidth: 150
                    size: 13
                    view: root.view.bttnConfirm
                }
            }
        }
    }
}

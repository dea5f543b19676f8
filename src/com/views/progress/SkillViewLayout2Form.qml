import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property SkillViewLayout2 view

    panelWidth: 264
    spacing: Theme.padding
    title: view.lbl

    Picture {
        Layout.alignment: Qt.AlignHCenter
        glow: root.view.glow
        implicitHeight: 96
        implicitWidth: 96
        source: "assets/images/qd/icons/icon_templatebase.png"

        Picture {
            anchors.fill: parent
            anchors.margins: 5
            source: root.view.skimg
        }
    }
    Label {
        Layout.fillWidth: true
        align: Qt.AlignHCenter
        maxLines: 8
        size: 12.5
        text: root.view.desc
        wrap: true
    }
    RowLayout {
        DynamicSQForm {
            implicitHeight: 38
            implicitWidth: 38
            name: "Remove a point"
            view: root.view.dec
            visible: root.view.unlocked
        }
        DynamicRR {
            Layout.fillWidth: true
            implicitHeight: 44

            StrokeText {
                align: Qt.AlignHCenter
                color: root.view.pointsColor
                text: root.view.pointsTxt
                width: parent.width
                y: 4
            }
            SkillPips {
                anchors.horizontalCenter: parent.horizontalCenter
                pips: root.view.pips
                size: 13
                y: 25
            }
        }
        DynamicSQForm {
            implicitHeight: 38
            implicitWidth: 38
            name: "Add a point"
            view: root.view.inc
            visible: root.view.unlocked
        }
    }
    Label {
        Layout.fillWidth: true
        align: Qt.AlignHCenter
        bold: true
        color: root.view.unlocked ? Theme.gold : Theme.orange
        text: root.view.statusTxt
    }
    DynamicSQForm {
        Layout.alignment: Qt.AlignHCenter
        implicitHeight: 34
        implicitWidth: 120
        view: root.view.bttn
    }
}

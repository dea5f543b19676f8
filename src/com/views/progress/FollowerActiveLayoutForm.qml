import QtQuick
import QtQuick.Layouts
import Zeva

DynamicBG {
    id: root

    required property FollowerActiveLayout view

    implicitHeight: content.height + 2 * content.y
    source: "panel_1"

    Picture {
        id: portrait
        anchors.verticalCenter: parent.verticalCenter
        height: 76
        source: root.view.followerImage
        width: 76
        x: 9
    }
    ColumnLayout {
        id: content
        anchors.left: portrait.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: Theme.padding
        spacing: 3
        y: 8

        RowLayout {
            StrokeText {
                Layout.fillWidth: true
                text: root.view.followerName
            }
            Label {
                Layout.maximumWidth: 90
                bold: true
                color: root.view.bttnDisband.enabled ? Theme.white : Theme.muted
                text: root.view.ownedLbl
            }
        }
        IconValue {
            Layout.fillWidth: true
            color: root.view.paidInCoin ? Theme.softGreen : Theme.blue
            icon: root.view.paidInCoin ? "icon_income" : "icon_star_on"
            text: root.view.bonus1
        }
        Label {
            Layout.fillWidth: true
            maxLines: 4
            size: 10.5
            text: root.view.notes
            visible: text !== ""
            wrap: true
        }
        RowLayout {
            spacing: 6

            DynamicSQForm {
                implicitHeight: 38
                implicitWidth: 72
                name: root.view.disownName
                view: root.view.bttnDisband
            }
            DynamicSQForm {
                Layout.fillWidth: true
                implicitHeight: 38
                name: root.view.attractName
                subIcon: root.view.paidInCoin ? "icon_gold" : "icon_token"
                subText: root.view.costLabel
                view: root.view.bttnRecruit
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Zeva

Item {
    id: root

    required property BathsView view

    Banner {
        title: "The Baths"
        source: "banner_baths"
    }
    DynamicSC {
        id: scroll
        anchors.horizontalCenter: parent.horizontalCenter
        height: 142
        width: Theme.rowWidth
        y: 96

        Picture {
            id: keeper
            anchors.verticalCenter: parent.verticalCenter
            height: 100
            source: "assets/images/qd/followers/lithyia.png"
            width: 100
            x: 19
        }
        Column {
            anchors.left: keeper.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            StrokeText {
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.crimson
                outline: false
                text: "Lithyia"
            }
            Paragraph {
                text: root.view.greeting
                width: parent.width
            }
        }
    }
    DynamicBG {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: scroll.bottom
        anchors.topMargin: Theme.gap
        height: 122
        width: Theme.rowWidth

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 14

            RowLayout {
                IconValue {
                    icon: "icon_vigor"
                    size: 13
                    text: "Vigor"
                }
                Meter {
                    Layout.fillWidth: true
                    colour: "red"
                    fraction: Model.currentVigor / Model.currentMaxVigor
                    implicitHeight: 18
                    text: root.view.vigorText
                }
            }
            Label {
                Layout.fillWidth: true
                align: Qt.AlignHCenter
                color: Theme.muted
                size: 10.5
                text: "Each point restored costs 1 coin for every level you have."
            }
            DynamicSQForm {
                Layout.alignment: Qt.AlignHCenter
                implicitHeight: 42
                implicitWidth: 140
                size: 13
                view: root.view.bttnWithdraw
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Zeva

// The head of a profile: portrait, level, fame, rank and ludus.
RowLayout {
    id: root

    required property ViewEnemyLayout view

    spacing: Theme.padding

    HeadFrame {
        head: root.view.head
        implicitHeight: 88
        implicitWidth: 78
    }
    ColumnLayout {
        spacing: 4

        RowLayout {
            ColumnLayout {
                spacing: 3

                StrokeText {
                    Layout.fillWidth: true
                    color: Theme.cream
                    text: root.view.levelLine
                }
                IconValue {
                    Layout.fillWidth: true
                    color: Theme.brightGold
                    icon: "icon_fame"
                    size: 13
                    text: root.view.fameText
                }
            }
            Column {
                RankBadge {
                    height: 36
                    rank: root.view._arenaRanking
                    width: 36
                }
                Label {
                    align: Qt.AlignHCenter
                    color: Theme.muted
                    size: Theme.small
                    text: "RANK"
                    width: 36
                }
            }
        }
        Tappable {
            Layout.fillWidth: true
            implicitHeight: 34
            name: root.view.enemyLudus
            visible: root.view.hasLudus

            onTapped: root.view.viewLudus()

            DynamicRR {
                anchors.fill: parent
            }
            DynamicLOGO {
                height: 30
                myData: root.view.ludusLogo
                width: 30
                x: 3
                y: 2
            }
            Label {
                bold: true
                height: parent.height
                text: root.view.enemyLudus
                width: parent.width - x - 6
                x: 38
            }
        }
    }
}

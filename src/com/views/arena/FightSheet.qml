import QtQuick
import QtQuick.Layouts
import Zeva

// A result card: the fighters, the verdict, the gains, what is put inside it, then the rounds.
Column {
    id: root

    default property alias controls: content.data
    // A figure to show in place of the defender's portrait.
    property ClipHost figure
    property bool closable
    required property FightCard card

    spacing: Theme.gap

    DynamicBG {
        height: content.height + 2 * content.y
        width: root.width

        ColumnLayout {
            id: content
            spacing: 6
            width: parent.width - 2 * x
            x: 12
            y: 12

            Item {
                Layout.fillWidth: true
                implicitHeight: 98

                Picture {
                    height: 110
                    opacity: 0.7
                    source: "rays"
                    visible: root.card.isVictory
                    width: parent.width
                    y: -10
                }
                Fighter {
                    head: root.card.attHead
                    name: root.card.attacker
                    x: 6
                }
                Fighter {
                    head: root.figure ? null : root.card.defHead
                    name: root.card.defender
                    x: parent.width - width - 6

                    ClipView {
                        anchors.fill: parent
                        anchors.margins: 3
                        host: root.figure
                    }
                }
                Column {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -10
                    width: 120

                    NumberAnimation on opacity  {
                        duration: 260
                        from: 0
                        to: 1
                    }

                    Picture {
                        height: 26
                        source: "icon_parry"
                        width: parent.width
                    }
                    StrokeText {
                        align: Qt.AlignHCenter
                        color: root.card.resultColor
                        size: 23
                        text: root.card.result
                        width: parent.width
                    }
                    StrokeText {
                        align: Qt.AlignHCenter
                        color: Theme.cream
                        size: 17
                        text: root.card.score
                        visible: text !== ""
                        width: parent.width
                    }
                }
            }
            Label {
                Layout.fillWidth: true
                align: Qt.AlignHCenter
                maxLines: 10
                text: root.card.details
                visible: text !== ""
                wrap: true
            }
            RowLayout {
                spacing: Theme.gap
                visible: root.card.showsGains

                Gain {
                    icon: "icon_xp"
                    text: root.card.exp
                }
                Gain {
                    icon: "icon_gold"
                    text: root.card.coins
                }
                Gain {
                    icon: "icon_fame"
                    text: root.card.fame
                }
                Gain {
                    icon: "icon_token"
                    text: root.card.tokens
                    visible: root.card.showsTokens
                }
            }
        }
        CloseButton {
            visible: root.closable

            onTapped: root.card.quitAttack()
        }
    }
    Rows {
        model: root.card.moduleLayout
        rowWidth: root.width
    }

    component Fighter: HeadFrame {
        property alias name: label.text

        height: 80
        width: 70

        StrokeText {
            id: label
            align: Qt.AlignHCenter
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: 2
            size: 12
            width: 94
        }
    }
    component Gain: DynamicRR {
        property alias icon: value.icon
        property alias text: value.text

        // A long figure takes room from the short ones beside it.
        Layout.fillWidth: true
        Layout.preferredWidth: value.implicitWidth + 8
        implicitHeight: 28

        IconValue {
            id: value
            anchors.centerIn: parent
            iconSize: 19
            size: 13
            width: Math.min(implicitWidth, parent.width - 8)
        }
    }
}

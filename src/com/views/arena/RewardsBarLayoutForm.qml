import QtQuick
import Zeva

DynamicBGT {
    id: root

    required property RewardsBarLayout view

    implicitHeight: 44 + (view.showsRewards ? rewardsGroup.height + 8 : 0)

    StrokeText {
        size: 12
        text: "Season ends in"
        x: Theme.padding
        y: 7
    }
    Label {
        size: 10.5
        text: root.view.rankText
        width: 100
        x: Theme.padding
        y: 23
    }
    Row {
        x: 116
        y: 6

        Count {
            unit: "days"
            value: root.view.daysText
        }
        Count {
            unit: "hours"
            value: root.view.hoursText
        }
        Count {
            unit: "mins"
            value: root.view.minsText
        }
        Count {
            unit: "secs"
            value: root.view.secsText
        }
    }
    DynamicSQForm {
        name: "Season rewards"
        view: root.view.bttn
        width: 36
        x: root.width - width - 8
        y: 7
    }
    Column {
        id: rewardsGroup
        spacing: 3
        visible: root.view.showsRewards
        width: root.width - 2 * x
        x: 8
        y: 44

        StrokeText {
            align: Qt.AlignHCenter
            text: "Season Rewards"
            width: parent.width
        }
        Repeater {
            model: root.view.prizes

            DynamicRR {
                id: prize

                required property var modelData

                height: 28
                width: rewardsGroup.width

                RankBadge {
                    height: 24
                    rank: prize.modelData.rank
                    width: 24
                    x: 4
                    y: 2
                }
                Label {
                    bold: true
                    height: prize.height
                    text: prize.modelData.places
                    x: 34
                }
                IconValue {
                    height: prize.height
                    icon: "icon_token"
                    iconSize: 19
                    text: prize.modelData.tokens
                    x: 108
                }
                IconValue {
                    height: prize.height
                    icon: "crate"
                    iconSize: 21
                    text: prize.modelData.chests
                    x: 202
                }
            }
        }
    }

    component Count: Column {
        property alias unit: caption.text
        property string value

        spacing: -2
        width: 35

        StrokeText {
            align: Qt.AlignHCenter
            color: Theme.white
            size: 16
            text: parent.value
            width: parent.width
        }
        Label {
            id: caption
            align: Qt.AlignHCenter
            color: Theme.muted
            size: Theme.small
            width: parent.width
        }
    }
}

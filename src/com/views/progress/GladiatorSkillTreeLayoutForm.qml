import QtQuick
import QtQuick.Layouts
import Zeva

Item {
    id: root

    required property GladiatorSkillTreeLayout view

    DynamicBGT {
        id: points
        anchors.horizontalCenter: parent.horizontalCenter
        height: 28
        width: Theme.rowWidth
        y: Theme.gap

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12

            StrokeText {
                Layout.fillWidth: true
                color: root.view.statPtsColor
                text: root.view.statPtsTxt
            }
            Label {
                text: root.view.spentTxt
            }
        }
    }
    RowListView {
        anchors.fill: parent
        anchors.topMargin: points.y + points.height + Theme.gap
        bottomMargin: Theme.gap
        model: root.view.tiers
    }
    EmptyNote {
        text: "The trainers have nothing to teach you just now."
        visible: root.view.nothingToTeach
    }
}

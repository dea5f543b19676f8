import QtQuick
import Zeva

DynamicBG {
    id: root

    required property TitleDisplayLayout view

    implicitHeight: titlesGroup.y + (view.expanded ? titlesGroup.height + Theme.padding : 0)
    implicitWidth: 300

    StrokeText {
        height: titlesGroup.y
        size: 16
        text: "Titles"
        x: 22
    }
    DynamicSQForm {
        anchors.right: titlesGroup.right
        name: "Titles"
        view: root.view.bttn
        width: 32
        y: 9
    }
    RowListView {
        id: titlesGroup
        anchors.horizontalCenter: parent.horizontalCenter
        height: Math.max(26, Math.min(contentHeight, 165))
        model: root.view.moduleLayout2
        rowWidth: 260
        visible: root.view.expanded
        width: 270
        y: 48
    }
}

import QtQuick
import Zeva

Item {
    id: root

    required property ChatLayout view

    implicitHeight: bubble.y + bubble.height

    StrokeText {
        align: root.view.side
        color: root.view.titleColor
        height: 17
        size: 12
        text: root.view.attackerID
        width: bubble.width - 8 - time.width
        x: bubble.x + 4
    }
    Label {
        id: time
        anchors.right: bubble.right
        anchors.rightMargin: 4
        color: Theme.muted
        height: 18
        size: Theme.small
        text: root.view.time
    }
    Rectangle {
        id: bubble
        color: root.view.clr
        height: desc.height + 2 * desc.y
        radius: 7
        width: root.view.wide ? root.width : 220
        x: root.view.onRight ? root.width - width : 0
        y: 17

        HtmlText {
            id: desc
            color: root.view.clrFont
            maxLines: 12
            size: Theme.body
            text: root.view.desc
            width: parent.width - 2 * x
            wrap: true
            x: 8
            y: 5
        }
    }
    TapArea {
        name: root.view.lineName
        visible: root.view.viewable

        onTapped: root.view.view()
    }
}

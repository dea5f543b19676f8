import QtQuick
import Zeva

Picture {
    id: root

    required property TribuneLayout view

    implicitHeight: Math.max(content.height + 2 * content.y, 44)
    mode: Picture.Slice
    source: "parchment"

    // Dark text needs the parchment to show through, and light text needs it covered.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        color: root.view.outlined ? Qt.darker(root.view.clr, 2.4) : root.view.clr
        opacity: root.view.outlined ? 0.95 : 0.12
    }
    TapArea {
        name: root.view.postName
        visible: root.view.viewable

        onTapped: root.view.view()
    }
    Picture {
        height: 26
        source: root.view.icon
        width: 26
        x: 9
        y: 9
    }
    Column {
        id: content
        spacing: 2
        width: parent.width - x - Theme.padding
        x: 42
        y: 8

        StrokeText {
            color: Theme.crimson
            outline: false
            size: 12.5
            text: root.view.title
            visible: text !== ""
            width: parent.width
        }
        HtmlLabel {
            color: root.view.clrFont
            maxLines: 12
            outline: root.view.outlined
            text: root.view.desc
            width: parent.width
        }
        Row {
            spacing: 8
            topPadding: 2
            visible: root.view.isRequest

            DynamicSQForm {
                view: root.view.bttnAccept
            }
            DynamicSQForm {
                view: root.view.bttnReject
            }
        }
        InkText {
            align: Qt.AlignRight
            color: root.view.outlined ? Theme.muted : Theme.ink
            size: Theme.small
            text: root.view.time
            visible: text !== ""
            width: parent.width
        }
    }
}

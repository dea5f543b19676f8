import QtQuick
import QtQuick.Layouts
import Zeva

// An overlay with a centred panel, or scroll, that is as tall as the column put inside it.
Backdrop {
    id: root

    // Whether it has a cross in its corner, which emits `closed`.
    property bool closable
    default property alias content: column.data
    property real panelWidth: 292
    property bool parchment
    property alias spacing: column.spacing
    property alias title: heading.text
    property alias titleColor: heading.color

    signal closed

    Item {
        anchors.centerIn: parent
        height: column.height + 2 * column.y
        width: root.panelWidth

        DynamicBG {
            anchors.fill: parent
            visible: !root.parchment
        }
        DynamicSC {
            anchors.fill: parent
            visible: root.parchment
        }
        ColumnLayout {
            id: column
            spacing: 8
            width: parent.width - 2 * x
            x: root.parchment ? 22 : 14
            y: root.parchment ? 22 : 14

            StrokeText {
                id: heading
                Layout.fillWidth: true
                Layout.leftMargin: root.closable ? 18 : 0
                Layout.rightMargin: Layout.leftMargin
                align: Qt.AlignHCenter
                color: root.parchment ? Theme.crimson : Theme.gold
                maxLines: 2
                outline: !root.parchment
                size: Theme.title
                visible: text !== ""
                wrap: true
            }
        }
        CloseButton {
            visible: root.closable

            onTapped: root.closed()
        }
    }
}

import QtQuick
import Zeva

// The look of the standard button. DynamicSQForm binds it to a DynamicSQ.
Tappable {
    id: root

    // "green", "red" or "gray".
    property string colour: "green"
    property string icon
    property real iconSize: Math.min(height - 8, 20)
    property real size: Theme.body
    // A second line, such as a price, with its own icon.
    property color subColor: Theme.cream
    property string subIcon
    property string subText
    property string text

    implicitHeight: 30
    implicitWidth: 80
    name: text

    Picture {
        anchors.fill: parent
        mode: Picture.Slice
        source: !root.enabled || root.colour === "gray" ? "bttn_gray" : root.colour === "red" ? "bttn_red" : "bttn_norm"
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -1
        opacity: root.enabled ? 1 : 0.55
        spacing: -2

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3

            Picture {
                height: root.iconSize
                source: root.icon
                visible: root.icon !== ""
                width: root.iconSize
            }
            Label {
                bold: true
                color: Theme.white
                height: root.icon ? root.iconSize : implicitHeight
                size: root.size
                text: root.text
                visible: root.text !== ""
                width: Math.min(implicitWidth, root.width - 10 - (root.icon ? root.iconSize + 3 : 0))
            }
        }
        Loader {
            active: root.subText !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            visible: active

            sourceComponent: IconValue {
                color: root.subColor
                icon: root.subIcon
                iconSize: root.subIcon ? root.size + 1 : 0
                size: root.size - 1
                text: root.subText
                width: Math.min(implicitWidth, root.width - 8)
            }
        }
    }
}

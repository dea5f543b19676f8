import QtQuick
import QtQuick.Layouts
import Zeva

// A screen's tabs, side by side across its top.
RowLayout {
    id: root

    // The BannerButton objects, in order.
    required property var tabs

    height: 28
    spacing: 1
    width: parent.width - 8
    x: 4
    y: 4

    Repeater {
        model: root.tabs

        BannerButtonForm {
            required property BannerButton modelData

            Layout.fillWidth: true
            view: modelData
        }
    }
}

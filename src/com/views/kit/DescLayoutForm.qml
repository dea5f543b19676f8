import QtQuick
import Zeva

DynamicBGT {
    id: root

    required property DescLayout view

    implicitHeight: desc.height + 2 * desc.y

    HtmlLabel {
        id: desc
        size: 10.5
        text: root.view.desc
        width: parent.width - 2 * x
        x: Theme.padding
        y: 8
    }
}

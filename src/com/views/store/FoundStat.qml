import QtQuick
import Zeva

// One figure of a found item, over its name.
Column {
    id: root

    required property string stat
    property alias text: figure.text

    width: 68

    IconValue {
        id: figure
        color: Theme.white
        icon: "icon_" + root.stat
        size: 13
        width: root.width - Theme.gap
    }
    Label {
        size: Theme.small
        text: root.stat
    }
}

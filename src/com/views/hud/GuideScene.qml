import QtQuick
import QtQuick.Layouts
import Zeva

// The title picture, with the guide speaking from a scroll that holds what is put inside.
Item {
    default property alias content: column.data

    Picture {
        anchors.fill: parent
        mode: Picture.Stretch
        source: "splash"
    }
    Logo {
        y: 24
    }
    Picture {
        anchors.bottom: scroll.top
        anchors.bottomMargin: -12
        height: 183
        source: "assets/images/qd/followers_victorinus.png"
        width: 140
        x: 14
    }
    Picture {
        id: scroll
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        height: column.height + 2 * column.y
        mode: Picture.Slice
        source: "assets/images/qd/scrollBase_tall_1.png"
        width: Theme.rowWidth

        ColumnLayout {
            id: column
            spacing: 9
            width: parent.width - 2 * x
            x: 24
            y: 24
        }
    }
}

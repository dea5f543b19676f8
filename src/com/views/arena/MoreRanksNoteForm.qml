import QtQuick
import Zeva

Item {
    required property MoreRanksNote view

    implicitHeight: 53

    StrokeText {
        anchors.centerIn: parent
        text: " Loading more rankings..."
    }
}

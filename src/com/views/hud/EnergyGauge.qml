import QtQuick
import Zeva

// One energy of the status bar: how full it is, and under that its countdown or its name.
Item {
    id: root

    property alias amount: meter.text
    property alias caption: label.text
    property alias colour: meter.colour
    required property real current
    property alias icon: picture.source
    required property real maximum

    implicitHeight: 27
    implicitWidth: 82

    Meter {
        id: meter
        fraction: root.current / root.maximum
        height: 14
        width: root.width - x
        x: 14
        y: 1
    }
    Picture {
        id: picture
        height: 18
        width: 18
        y: -1
    }
    Label {
        id: label
        align: Qt.AlignHCenter
        color: Theme.muted
        size: Theme.small
        width: meter.width
        x: meter.x
        y: 15
    }
}

import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property DailyResultsLayout view

    parchment: true
    title: "Daily Tribute"

    Paragraph {
        text: "The crowd remembers those who return. Come back each day, and their gifts will grow."
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 28

        Gift {
            amount: root.view.qtyText
            source: root.view.picture
        }
        Gift {
            amount: root.view.qtyCText
            source: "crate"
            visible: root.view.chests
        }
    }
    ButtonRow {
        PushButton {
            text: "COLLECT"

            onTapped: root.view.close()
        }
    }

    component Gift: Picture {
        id: gift

        required property string amount

        height: 72
        width: 72

        StrokeText {
            align: Qt.AlignRight
            anchors.bottom: parent.bottom
            color: Theme.white
            size: Theme.title
            text: gift.amount
            width: parent.width + 6
        }
    }
}

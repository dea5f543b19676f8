import QtQuick
import Zeva

Item {
    id: root

    required property FaqView view

    TitleStrip {
        text: "Help and Settings"
        x: 8
        y: 5
    }
    DynamicBG {
        id: switches
        height: 42
        width: Theme.rowWidth
        x: 8
        y: 41

        CheckBox {
            anchors.verticalCenter: parent.verticalCenter
            checked: Model.allowNotifications
            text: "Reminders"
            x: 34

            onTapped: root.view.notiTggl()
        }
        SoundMenuIconForm {
            anchors.verticalCenter: parent.verticalCenter
            view: root.view.soundicon
            x: 186
        }
    }
    Divider {
        id: line
        anchors.top: switches.bottom
        anchors.topMargin: Theme.gap
        width: Theme.rowWidth
        x: 8
    }
    RowListView {
        anchors.bottom: parent.bottom
        anchors.top: line.bottom
        anchors.topMargin: Theme.gap
        model: root.view.moduleLayout
        width: parent.width
    }
}

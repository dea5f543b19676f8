import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property LudusBuildingViewLayout view

    spacing: 6
    title: view.lbl

    Picture {
        Layout.fillWidth: true
        Layout.preferredHeight: 104
        source: root.view.picture
    }
    StrokeText {
        Layout.alignment: Qt.AlignHCenter
        color: Theme.cream
        text: root.view.levelTxt
    }
    Label {
        Layout.fillWidth: true
        align: Qt.AlignHCenter
        maxLines: 6
        text: root.view.desc
        wrap: true
    }
    TitleStrip {
        Layout.fillWidth: true
        implicitHeight: 22
        size: 11
        text: "Needed for the next level"
        visible: root.view.hasNeeds
    }
    Grid {
        Layout.alignment: Qt.AlignHCenter
        columns: 6
        spacing: Theme.gap
        visible: root.view.hasNeeds

        Rows {
            model: root.view.needs
        }
    }
    IconValue {
        Layout.alignment: Qt.AlignHCenter
        color: Theme.orange
        icon: "icon_lock"
        text: "Raise the Main Hall first."
        visible: root.view.waitsForHall
    }
    ButtonRow {
        DynamicSQForm {
            view: root.view.bttn
        }
        DynamicSQForm {
            view: root.view.bttn2
        }
    }
}

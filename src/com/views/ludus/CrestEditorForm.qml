import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property CrestEditor view

    anchors.fill: parent
    panelWidth: 250
    title: "Design Your Crest"
    visible: view.visible

    DynamicLOGO {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: 140
        Layout.preferredWidth: 140
        myData: root.view.ludusLogoBuild
    }
    ChooserForm {
        view: root.view.background
    }
    ChooserForm {
        view: root.view.emblem
    }
    ButtonRow {
        PushButton {
            text: "DONE"

            onTapped: root.view.editIconDone()
        }
    }
}

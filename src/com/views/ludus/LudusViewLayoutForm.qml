import QtQuick
import Zeva

Item {
    id: root

    required property LudusViewLayout view

    LudusRoll {
        anchors.fill: parent
        anchors.topMargin: 36
        card: root.view.card
        model: root.view.moduleLayout
        visible: root.view.isLoaded

        buttons: Row {
            spacing: Theme.gap

            DynamicSQForm {
                view: root.view.bttnEdit
                width: 48
            }
            DynamicSQForm {
                view: root.view.bttnQuit
                width: 48
            }
        }
    }
    FormHost {
        height: root.height
        view: root.view.editview
        visible: view.visible
        width: root.width
    }
    ConfirmPanelForm {
        view: root.view.confirm
    }
}

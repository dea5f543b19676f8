import QtQuick
import QtQuick.Layouts
import Zeva

Item {
    id: root

    required property LudusEditor view

    Dialog {
        anchors.fill: parent
        panelWidth: 304
        spacing: 5
        title: "Edit Your Ludus"
        visible: !root.view.editIconGroup.visible

        RowLayout {
            spacing: 8

            CrestButton {
                crest: root.view.editIconGroup.ludusLogoBuild

                onTapped: root.view.editIcon()
            }
            ChooserForm {
                view: root.view.recruitment
            }
        }
        Label {
            bold: true
            text: "Description"
        }
        TextFieldForm {
            Layout.fillWidth: true
            implicitHeight: 58
            name: "Description"
            size: 12
            view: root.view.detailsField
            wrap: true
        }
        Label {
            bold: true
            text: "Message of the day"
        }
        TextFieldForm {
            Layout.fillWidth: true
            implicitHeight: 58
            name: "Message of the day"
            size: 12
            view: root.view.dailyField
            wrap: true
        }
        ButtonRow {
            PushButton {
                colour: "red"
                text: "CANCEL"

                onTapped: root.view.cancel()
            }
            PushButton {
                text: "SAVE"

                onTapped: root.view.saveEdits()
            }
        }
    }
    CrestEditorForm {
        view: root.view.editIconGroup
    }
}

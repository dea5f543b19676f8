import QtQuick
import QtQuick.Layouts
import Zeva

Item {
    id: root

    required property LudusCreateLayout view

    DynamicBG {
        height: 330
        width: Theme.rowWidth
        x: 8
        y: 36

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 5

            RowLayout {
                spacing: 6

                CrestButton {
                    crest: root.view.editIconGroup.ludusLogoBuild

                    onTapped: root.view.editIcon()
                }
                ColumnLayout {
                    spacing: 5

                    TextFieldForm {
                        Layout.fillWidth: true
                        placeholder: "Name your ludus"
                        view: root.view.ludusName
                    }
                    ChooserForm {
                        view: root.view.recruitment
                    }
                }
            }
            TextFieldForm {
                Layout.fillHeight: true
                Layout.fillWidth: true
                placeholder: "Tell Rome what it stands for"
                size: 12
                view: root.view.detailsField
                wrap: true
            }
            ChooserForm {
                view: root.view.offensivePerk
            }
            ChooserForm {
                view: root.view.defensivePerk
            }
            PushButton {
                Layout.alignment: Qt.AlignHCenter
                implicitHeight: 40
                implicitWidth: 140
                subIcon: "icon_token"
                subText: Format.amount(Model.ludusCreationCost)
                text: "FOUND LUDUS"

                onTapped: root.view.createLudus()
            }
        }
    }
    CrestEditorForm {
        view: root.view.editIconGroup
    }
}

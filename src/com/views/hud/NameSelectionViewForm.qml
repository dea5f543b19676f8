import QtQuick
import QtQuick.Layouts
import Zeva

GuideScene {
    id: root

    required property NameSelectionView view

    Component.onCompleted: field.takeFocus()

    Paragraph {
        text: "The crowd must have something to shout. By what name shall Rome know you?"
    }
    TextFieldForm {
        id: field
        Layout.fillWidth: true
        align: TextInput.AlignHCenter
        implicitHeight: 34
        placeholder: "Your name"
        size: 16
        view: root.view.gladiatorName
    }
    ButtonRow {
        DynamicSQForm {
            height: 34
            size: Theme.heading
            view: root.view.nameContinue
            width: 130
        }
    }
}

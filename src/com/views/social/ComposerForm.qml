import QtQuick
import QtQuick.Layouts
import Zeva

RowLayout {
    id: root

    property alias placeholder: field.placeholder
    required property Composer view

    spacing: Theme.gap

    TextFieldForm {
        id: field
        Layout.fillWidth: true
        maximumLength: 200
        size: 12
        view: root.view.commentField
    }
    DynamicSQForm {
        implicitWidth: 58
        view: root.view.bttnPost
    }
}

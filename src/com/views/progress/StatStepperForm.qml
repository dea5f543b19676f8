import QtQuick
import QtQuick.Layouts
import Zeva

RowLayout {
    id: root

    required property StatStepper view

    spacing: Theme.gap

    StatLayout {
        fontColor: root.view.fontColor
        icon: root.view.icon
        implicitHeight: 36
        implicitWidth: 128
        size: 13
        stat: root.view.stat
        value: Format.amount(root.view.total)
    }
    DynamicSQForm {
        implicitHeight: 34
        implicitWidth: 32
        name: root.view.decreaseName
        view: root.view.decrease
    }
    DynamicSQForm {
        implicitHeight: 34
        implicitWidth: 32
        name: root.view.increaseName
        view: root.view.increase
    }
    Label {
        Layout.fillWidth: true
        align: Qt.AlignHCenter
        color: root.view.noteColor
        maxLines: 2
        size: Theme.small
        text: root.view.noteTxt
        wrap: true
    }
}

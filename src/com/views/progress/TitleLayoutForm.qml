import QtQuick
import Zeva

Tappable {
    id: root

    required property TitleLayout view

    implicitHeight: 26
    name: view.lbl

    onTapped: view.selectTitle()

    DynamicRR {
        anchors.fill: parent
    }
    IconValue {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        color: root.view.isBorne ? Theme.gold : Theme.cream
        icon: root.view.isBorne ? "icon_check" : ""
        text: root.view.lbl
    }
}

import QtQuick
import Zeva

Tappable {
    id: root

    required property BannerButton view

    enabled: view.enabled
    implicitHeight: 28
    implicitWidth: 62
    name: view.displayText
    visible: view.visible

    onTapped: view.tap()

    DynamicSB {
        anchors.fill: parent
        selected: root.view.isSelected
    }
    Label {
        align: Qt.AlignHCenter
        anchors.fill: parent
        anchors.margins: 5
        bold: true
        color: root.view.isSelected ? Theme.white : Theme.cream
        opacity: root.enabled ? 1 : 0.5
        size: 10.5
        text: root.view.displayText
    }
    NumberAlertLayout {
        anchors.right: parent.right
        height: 16
        num: root.view.cnt
        width: 16
        y: -3
    }
}

import QtQuick
import Zeva

Backdrop {
    id: root

    required property LudusResultsPlayerLayout view

    dimming: 0.85

    LudusRoll {
        anchors.bottom: close.top
        anchors.bottomMargin: 6
        anchors.top: parent.top
        anchors.topMargin: 16
        card: root.view.card
        model: root.view.moduleLayout
        width: parent.width

        buttons: DynamicSQForm {
            size: 10.5
            view: root.view.bttnJoin
            width: 100
        }
    }
    PushButton {
        id: close
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        colour: "red"
        text: "CLOSE"
        width: 110

        onTapped: root.view.closeMe()
    }
}

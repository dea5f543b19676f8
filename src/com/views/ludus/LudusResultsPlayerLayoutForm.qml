import QtQuick
import Zeva

Backdrop {
    id: root

    required property LudusResultsPlayerLayout view

    dimming: 0.85

    // The roll scrolls within a sheet of its own below the status bar, so that nothing beneath
    // shows between its rows and no row slides over the bar.
    DynamicBGT {
        anchors.bottom: foot.top
        anchors.bottomMargin: 4
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 92
        width: Theme.rowWidth + 2 * Theme.gap

        LudusRoll {
            anchors.fill: parent
            anchors.margins: Theme.gap
            card: root.view.card
            model: root.view.moduleLayout

            buttons: DynamicSQForm {
                size: 10.5
                view: root.view.bttnJoin
                width: 100
            }
        }
    }
    // Above the tab bar, which it would otherwise seem to belong to.
    DynamicBGT {
        id: foot
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 64
        anchors.horizontalCenter: parent.horizontalCenter
        height: 46
        width: Theme.rowWidth

        PushButton {
            anchors.centerIn: parent
            colour: "red"
            text: "CLOSE"
            width: 110

            onTapped: root.view.close()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property BugLayout view

    closable: true
    panelWidth: 308
    title: "Debug Log"

    onClosed: view.close()

    RowLayout {
        TextFieldForm {
            Layout.fillWidth: true
            name: "Bug details"
            view: root.view.promofield
        }
        PushButton {
            implicitWidth: 60
            text: "SEND"

            onTapped: root.view.sendLog()
        }
    }
    RowListView {
        Layout.fillWidth: true
        implicitHeight: 360
        // The log grows all the time, and no row is worth building while it is hidden.
        model: root.visible ? root.view.moduleLayout : null
        rowWidth: width - 8
    }
}

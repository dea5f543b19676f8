import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property ChatViewLayout view

    closable: true
    panelWidth: 310
    title: "Voices of the Crowd"

    onClosed: view.close()

    ComposerForm {
        placeholder: "Say something to all of Rome"
        view: root.view.composer
    }
    RowListView {
        Layout.fillWidth: true
        Layout.preferredHeight: 384
        model: root.view.moduleLayout
        rowWidth: width - 8
    }
}

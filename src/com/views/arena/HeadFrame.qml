import QtQuick
import Zeva

// A portrait in its frame. Without a `head`, it frames what is put inside it.
Picture {
    id: root

    property DynamicHEAD head

    implicitHeight: 52
    implicitWidth: 46
    mode: Picture.Slice
    source: "portrait_frame"

    Loader {
        active: root.head !== null
        anchors.fill: parent
        anchors.margins: 3

        sourceComponent: DynamicHEADForm {
            view: root.head
        }
    }
}

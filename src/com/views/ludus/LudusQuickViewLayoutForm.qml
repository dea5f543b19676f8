import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property LudusQuickViewLayout view

    closable: true
    parchment: true
    title: view.ludusName

    onClosed: view.closeMe()

    DynamicLOGO {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: 80
        Layout.preferredWidth: 80
        myData: root.view.ludusLogo
    }
    Paragraph {
        bold: true
        maxLines: 1
        text: "Fame: " + root.view.ludusFame + "     " + root.view.ludusMembers
    }
    Paragraph {
        maxLines: 5
        text: root.view.ludusDesc
    }
    Paragraph {
        color: Theme.crimson
        maxLines: 4
        text: root.view.recruitText
    }
}

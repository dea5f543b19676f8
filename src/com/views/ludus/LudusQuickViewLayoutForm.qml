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
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 13.5

        InkText {
            bold: true
            maxLines: 1
            size: 12.5
            text: root.view.fameTxt
        }
        InkText {
            bold: true
            maxLines: 1
            size: 12.5
            text: root.view.ludusMembers
        }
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

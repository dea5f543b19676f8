import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property DailyMsgLayout view

    parchment: true
    title: "Word From Your Ludus"

    DynamicLOGO {
        Layout.alignment: Qt.AlignHCenter
        implicitHeight: 72
        implicitWidth: 72
        myData: Model.ludusLogo
    }
    Paragraph {
        maxLines: 14
        text: Model.dailyMsg
    }
    ButtonRow {
        PushButton {
            text: "CLOSE"

            onTapped: root.view.close()
        }
    }
}

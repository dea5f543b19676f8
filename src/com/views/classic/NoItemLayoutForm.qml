import QtQuick
import Zeva

DynamicBG {
    id: root

    required property NoItemLayout view

    implicitHeight: 76

    Column {
        anchors.centerIn: parent
        spacing: 6

        StrokeText {
            text: root.view.txt
        }
        DynamicSQForm {
            anchors.horizontalCenter: parent.horizontalCenter
            view: root.view.bttnBack
        }
    }
}

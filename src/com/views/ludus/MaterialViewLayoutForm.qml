import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property MaterialViewLayout view

    panelWidth: 260
    parchment: true
    title: view.lbl

    MaterialLayoutForm {
        Layout.alignment: Qt.AlignHCenter
        implicitHeight: 72
        implicitWidth: 72
        view: root.view.chip
    }
    Paragraph {
        bold: true
        size: Theme.heading
        text: root.view.holdTxt
    }
    Paragraph {
        text: root.view.desc
    }
    ButtonRow {
        spacing: 6
        visible: root.view.isDonatable

        DynamicSQForm {
            view: root.view.minus
            width: 40
        }
        DynamicBGT {
            height: 30
            width: 84

            StrokeText {
                align: Qt.AlignHCenter
                anchors.fill: parent
                anchors.margins: 4
                text: Format.amount(root.view.tempPts)
            }
        }
        DynamicSQForm {
            view: root.view.plus
            width: 40
        }
    }
    DynamicSQForm {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 110
        view: root.view.bttn
    }
}

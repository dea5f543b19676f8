import QtQuick
import QtQuick.Layouts
import Zeva

Item {
    id: root

    required property SalesLayout view

    TallScroll {
        StrokeText {
            Layout.fillWidth: true
            align: Qt.AlignHCenter
            maxLines: 2
            color: Theme.crimson
            outline: false
            size: 22
            text: root.view.saleTitle
            wrap: true
        }
        Radiance {
            Layout.fillWidth: true
            implicitHeight: 84
            source: "tokens_2"
        }
        HtmlText {
            Layout.fillWidth: true
            align: Qt.AlignHCenter
            color: Theme.ink
            maxLines: 13
            size: 12.5
            text: root.view.saleTxt
            wrap: true
        }
        ButtonRow {
            PushButton {
                text: "CLOSE"

                onTapped: root.view.close()
            }
        }
    }
}

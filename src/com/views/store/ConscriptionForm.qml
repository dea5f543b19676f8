import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property Conscription view

    closable: true
    panelWidth: Theme.rowWidth
    title: "Conscription"
    visible: view.mapfragments

    onClosed: view.mapfragments = false

    MapStrip {
        maps: root.view.maps
    }
    Divider {
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: Theme.padding

        DynamicMAPForm {
            enabled: false
            implicitHeight: 133
            implicitWidth: 140
            view: root.view.mapType
        }
        ColumnLayout {
            spacing: 7

            Label {
                Layout.fillWidth: true
                align: Qt.AlignHCenter
                text: root.view.piecesTxt
            }
            StrokeText {
                Layout.fillWidth: true
                align: Qt.AlignHCenter
                maxLines: 3
                text: root.view.chance
                wrap: true
            }
            IconValue {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: 120
                icon: "icon_gold"
                size: Theme.heading
                text: root.view.concost
            }
            DynamicSQForm {
                Layout.alignment: Qt.AlignHCenter
                implicitHeight: 34
                implicitWidth: 108
                view: root.view.conBttn
            }
        }
    }
    Label {
        Layout.fillWidth: true
        align: Qt.AlignHCenter
        color: Theme.muted
        size: 10.5
        text: "Hire a party to search with the pieces that you hold."
    }
}

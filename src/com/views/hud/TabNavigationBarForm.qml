import QtQuick
import Zeva

Picture {
    id: root

    required property TabNavigationBar view

    enabled: view.enabled
    implicitHeight: 60
    implicitWidth: 320
    mode: Picture.Stretch
    source: "tabbar_bg"
    visible: view.visible

    Repeater {
        model: root.view.tabs

        Tappable {
            id: tab

            required property int index
            required property NavTab row

            height: 60
            name: row.caption
            width: 64
            x: index * width

            onTapped: root.view.clicked(index)

            Picture {
                height: 56
                source: "tab_selected"
                visible: tab.row.selected
                width: 64
                y: 4
            }
            Picture {
                height: 38
                source: tab.row.icon
                width: 64
                y: 7
            }
            Label {
                align: Qt.AlignHCenter
                bold: true
                color: tab.row.captionColor
                size: 10
                text: tab.row.caption
                width: 64
                y: 44
            }
        }
    }
}

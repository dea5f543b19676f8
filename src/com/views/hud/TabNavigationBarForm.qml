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
        model: ["CAPITAL", "TASKS", "ARENA", "ARMORY", "ARSENAL"]

        Tappable {
            id: tab

            required property int index
            required property string modelData

            height: 60
            name: modelData
            width: 64
            x: index * width

            onTapped: root.view.clicked(index)

            Picture {
                height: 56
                source: "tab_selected"
                visible: root.view.current === tab.index
                width: 64
                y: 4
            }
            Picture {
                height: 38
                source: "footer_" + tab.modelData.toLowerCase()
                width: 64
                y: 7
            }
            Label {
                align: Qt.AlignHCenter
                bold: true
                color: root.view.current === tab.index ? Theme.brightGold : Theme.muted
                size: 10
                text: tab.modelData
                width: 64
                y: 44
            }
        }
    }
}

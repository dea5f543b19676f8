import QtQuick
import Zeva

DynamicBG {
    id: root

    required property SearchBarLayout view

    implicitHeight: 48

    TextFieldForm {
        maximumLength: 60
        name: "Gladiator's name"
        view: root.view.searchfield
        width: button.x - x - 6
        x: 9
        y: 9
    }
    PushButton {
        id: button
        icon: "icon_search"
        name: "Search"
        width: 44
        x: root.width - width - 8
        y: 9

        onTapped: root.view.searchFor()
    }
}

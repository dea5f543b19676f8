import QtQuick
import Zeva

DynamicBG {
    id: root

    required property LudusMemberLayout view

    implicitHeight: 54

    DynamicHEADForm {
        height: 44
        view: root.view.head
        width: 42
        x: 6
        y: 0
    }
    StrokeText {
        text: root.view.gladiatorname
        width: role.x - x - Theme.gap
        x: 52
        y: 8
    }
    Label {
        id: role
        anchors.right: bttnView.left
        anchors.rightMargin: 8
        bold: true
        color: root.view.ludusrankColor
        text: root.view.ludusrank
        y: 10
    }
    Row {
        x: 52
        y: 29

        IconValue {
            icon: "icon_rank"
            text: root.view.rankTxt
            width: 58
        }
        IconValue {
            icon: "icon_fame"
            text: root.view.fameLbl
            width: 64
        }
        IconValue {
            icon: "crate"
            text: root.view.donations
            width: 62
        }
    }
    DynamicVI {
        id: bttnView
        anchors.right: parent.right
        anchors.rightMargin: 9
        anchors.verticalCenter: parent.verticalCenter
        name: root.view.viewName

        onTapped: root.view.view()
    }
}

import QtQuick
import Zeva

// The preview of the avatar editor, and the controls for one area of the face.
Item {
    id: root

    required property AvatarLayout view

    Picture {
        anchors.centerIn: preview
        height: preview.height + 10
        mode: Picture.Slice
        source: "portrait_frame"
        width: preview.width + 16
    }
    ClipView {
        id: preview
        anchors.horizontalCenter: parent.horizontalCenter
        host: root.view.uic
        y: 58
    }
    Arrow {
        anchors.verticalCenter: preview.verticalCenter
        backwards: true
        name: "Previous choice"

        onTapped: root.view.prevChoice()
    }
    Arrow {
        anchors.verticalCenter: preview.verticalCenter
        name: "Next choice"

        onTapped: root.view.nextChoice()
    }
    Picture {
        id: areaPlate
        anchors.horizontalCenter: parent.horizontalCenter
        height: 30
        mode: Picture.Slice
        source: "darkPanelBase"
        width: preview.width + 16
        y: 236

        StrokeText {
            align: Qt.AlignHCenter
            anchors.fill: parent
            size: Theme.title
            text: root.view.areaTitle
        }
    }
    Arrow {
        anchors.verticalCenter: areaPlate.verticalCenter
        backwards: true
        name: "Previous area"

        onTapped: root.view.prevArea()
    }
    Arrow {
        anchors.verticalCenter: areaPlate.verticalCenter
        name: "Next area"

        onTapped: root.view.nextArea()
    }
    Item {
        visible: root.view.cp.visible
        y: 271

        InkText {
            id: cpLbl
            align: Qt.AlignHCenter
            bold: true
            text: "Color"
            width: 48
            x: 30
        }
        ColorPickerForm {
            view: root.view.cp
            x: 42
            y: 17
        }
        InkText {
            id: cpTintLbl
            align: Qt.AlignHCenter
            bold: true
            text: "Strength"
            width: mys.width
            x: mys.x
        }
        StrengthSlider {
            id: mys
            value: root.view.mys
            width: 184
            x: 90
            y: 15

            onMoved: to => root.view.slide(to)
        }
    }
    InkText {
        align: Qt.AlignHCenter
        color: Theme.fadedInk
        text: "This part takes no color."
        visible: !root.view.cp.visible
        width: parent.width
        y: 284
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24
        y: 324

        DynamicSQForm {
            view: root.view.backBttn
            width: 96
        }
        DynamicSQForm {
            view: root.view.doneBttn
            width: 96
        }
    }

    component Arrow: PushButton {
        property bool backwards

        icon: backwards ? "arrow_left" : "arrow_right"
        iconSize: 16
        width: 38
        x: backwards ? 29 : parent.width - 29 - width
    }
}

import QtQuick
import Zeva

Backdrop {
    id: root

    required property AvatarLayout view

    anchors.fill: parent
    dimming: 0

    DynamicSC {
        id: scroll
        height: 380
        width: Theme.rowWidth
        x: (root.width - width) / 2
        y: 88

        StrokeText {
            align: Qt.AlignHCenter
            color: Theme.crimson
            outline: false
            size: Theme.title
            text: root.view.titleText
            width: parent.width
            y: 25
        }
        Row {
            anchors.centerIn: parent
            spacing: 12
            visible: root.view.choosingGender

            GenderChoice {
                id: sexM
                name: "Male"
                picture: "gender_male"

                onTapped: root.view.selectGender("m")
            }
            GenderChoice {
                id: sexF
                name: "Female"
                picture: "gender_female"

                onTapped: root.view.selectGender("f")
            }
        }
        AvatarAreaView {
            anchors.fill: parent
            view: root.view
            visible: !root.view.choosingGender
        }
        CloseButton {
            onTapped: root.view.closeMe()
        }
    }
    Loader {
        active: root.view.cp.callout.visible
        anchors.fill: parent

        sourceComponent: ColorPickerCalloutForm {
            picker: root.view.cp
            tip: Qt.point(scroll.x + 54, scroll.y + 273)
        }
    }

    component GenderChoice: Tappable {
        id: choice

        property alias picture: medallion.source

        height: 154
        width: 128

        Picture {
            id: medallion
            height: width
            width: choice.width
        }
        StrokeText {
            align: Qt.AlignHCenter
            color: Theme.ink
            outline: false
            text: choice.name
            width: choice.width
            y: choice.width + 6
        }
    }
}

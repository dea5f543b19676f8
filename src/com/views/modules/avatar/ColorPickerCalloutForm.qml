import QtQuick
import Zeva

// The callout of a picker, over everything else. A tap beside it closes it.
Backdrop {
    id: root

    required property ColorPicker picker
    // The point at which its arrow points.
    required property point tip
    readonly property ColorPickerCallout view: picker.callout

    dimming: 0.25

    onClicked: view.dismiss()

    Picture {
        height: 18
        rotation: 90
        smooth: true
        source: "arrow_right"
        width: 18
        x: root.tip.x - width / 2
        y: root.tip.y - height + 2
    }
    DynamicBG {
        anchors.horizontalCenter: parent.horizontalCenter
        height: swatchpanel.height + 62
        width: swatchpanel.width + 24
        y: root.tip.y - height - 10

        MouseArea {
            anchors.fill: parent
        }
        Rectangle {
            id: preview
            border.color: Theme.cream
            color: root.picker.colorOf(root.view.previewColor)
            height: 30
            width: 90
            x: 12
            y: 12
        }
        TextFieldForm {
            placeholder: "Hex color, then Enter"
            view: root.view.ti
            width: swatchpanel.width - preview.width - 8
            x: preview.x + preview.width + 8
            y: 12
        }
        Grid {
            id: swatchpanel
            columns: 18
            x: 12
            y: 50

            Repeater {
                model: root.view.dataGroup

                ColorPickerCalloutInnerClass0 {
                    color: root.picker.colorOf(modelData)
                    outerDocument: root.view
                }
            }
        }
    }
}

import QtQuick
import Zeva

// The callout of a picker, over everything else. A tap beside it, or Escape, closes it; Enter
// chooses the colour that it previews, whether or not the field has the focus.
Backdrop {
    id: root

    // The neutral colours stand apart from the spectrum.
    readonly property int neutralGap: 6
    required property ColorPicker picker
    readonly property int swatchSize: 14
    // The point at which its arrow points.
    required property point tip
    readonly property ColorPickerCallout view: picker.callout

    function at(index) {
        const column = index % 18;
        return Qt.point(column * swatchSize + (column > 0 ? neutralGap : 0), Math.floor(index / 18) * swatchSize);
    }

    dimming: 0.35

    Component.onCompleted: forceActiveFocus()
    Keys.onEnterPressed: view.commit()
    Keys.onEscapePressed: view.dismiss()
    // A digit typed before the field is tapped goes into it.
    Keys.onPressed: event => {
        if (/^[0-9a-fA-F]$/.test(event.text)) {
            field.typeIn(event.text);
            event.accepted = true;
        }
    }
    Keys.onReturnPressed: view.commit()
    onClicked: view.dismiss()

    DynamicBG {
        id: panel
        height: swatchpanel.y + swatchpanel.height + 14
        width: swatchpanel.width + 28
        x: (root.width - width) / 2
        y: root.tip.y - height - 12

        MouseArea {
            anchors.fill: parent
        }
        Picture {
            id: frame
            height: 34
            mode: Picture.Slice
            source: "portrait_frame"
            width: 64
            x: 14
            y: 14

            Rectangle {
                id: preview
                anchors.fill: parent
                anchors.margins: 4
                color: root.picker.colorOf(root.view.previewColor)
            }
        }
        StrokeText {
            id: hash
            align: Qt.AlignRight
            height: frame.height
            size: 20
            text: "#"
            width: 22
            x: frame.x + frame.width + 6
            y: frame.y
        }
        TextFieldForm {
            id: field
            height: frame.height
            name: "Color code"
            placeholder: "rrggbb"
            size: 15
            view: root.view.ti
            width: panel.width - x - 14
            x: hash.x + hash.width + 4
            y: frame.y
        }
        Item {
            id: swatchpanel
            height: 12 * root.swatchSize + 1
            width: 18 * root.swatchSize + root.neutralGap + 1
            x: 14
            y: frame.y + frame.height + 10

            // The ink between the swatches.
            Rectangle {
                color: "#2b1708"
                height: parent.height
                width: root.swatchSize + 1
            }
            Rectangle {
                color: "#2b1708"
                height: parent.height
                width: parent.width - x
                x: root.swatchSize + root.neutralGap
            }
            Repeater {
                model: root.view.dataGroup

                ColorPickerCalloutInnerClass0 {
                    required property int index
                    readonly property point corner: root.at(index)

                    color: root.picker.colorOf(modelData)
                    height: root.swatchSize - 1
                    outerDocument: root.view
                    width: height
                    x: corner.x + 1
                    y: corner.y + 1
                }
            }
            // The colour that the area has, where the grid has it.
            Rectangle {
                readonly property int index: root.picker.marked
                readonly property point corner: root.at(Math.max(index, 0))

                border.color: Theme.brightGold
                border.width: 2
                color: "transparent"
                height: root.swatchSize + 3
                visible: root.picker.marks
                width: height
                x: corner.x - 1
                y: corner.y - 1
                z: 2
            }
        }
    }
    Picture {
        height: 18
        rotation: 90
        smooth: true
        source: "arrow_right"
        width: 18
        x: root.tip.x - width / 2
        y: panel.y + panel.height - 6
    }
}

import QtQuick
import Zeva

Picture {
    id: root

    property alias align: input.horizontalAlignment
    property bool digitsOnly
    property alias maximumLength: input.maximumLength
    // What a screen reader calls it.
    property string name: placeholder
    property alias placeholder: hint.text
    property real size: 13
    required property TextField view
    // A tall field, whose text runs over several lines.
    property bool wrap

    function takeFocus() {
        input.forceActiveFocus();
    }

    // Starts the player's typing afresh with `typed`, for keys that reached the field's owner.
    function typeIn(typed) {
        root.view.edit(typed);
        input.forceActiveFocus();
        input.cursorPosition = input.length;
    }

    enabled: view.enabled
    implicitHeight: 30
    mode: Picture.Slice
    source: "field"
    visible: view.visible

    InkText {
        id: hint
        align: input.horizontalAlignment
        color: Theme.fadedInk
        height: root.wrap ? implicitHeight : root.height
        size: root.size
        // A centred caret would stand in the middle of it.
        visible: input.displayText === "" && !(input.activeFocus && root.align === TextInput.AlignHCenter)
        width: root.width - 16
        x: 8
        y: root.wrap ? 6 : 0
    }
    TextInput {
        id: input
        Accessible.name: root.name
        Accessible.role: Accessible.EditableText
        activeFocusOnTab: true
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        clip: true
        color: Theme.ink
        font: Theme.inputFont(root.size)
        inputMethodHints: root.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        maximumLength: root.view.longest
        selectByMouse: true
        selectionColor: Theme.crimson
        text: root.view.text
        topPadding: root.wrap ? 6 : 0
        verticalAlignment: root.wrap ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: root.wrap ? TextInput.Wrap : TextInput.NoWrap

        validator: RegularExpressionValidator {
            regularExpression: root.digitsOnly ? /[0-9]*/ : root.view.allowed
        }

        onAccepted: root.view.accepted()
        onActiveFocusChanged: root.view.focusChanged(activeFocus)
        onTextEdited: root.view.edit(text)
        onVisibleChanged: focus = focus && visible
    }
}

import QtQuick

// What a screen keeps hidden as it opens, such as its dialogs: made after the screen's first frame.
// Until it is whole it stays out of sight, for a part made of it has not yet taken its bindings,
// and a dialog would stand over the screen, dimming it and taking its taps.
Loader {
    anchors.fill: parent
    asynchronous: true
    visible: status === Loader.Ready
}

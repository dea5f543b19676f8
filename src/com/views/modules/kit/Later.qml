import QtQuick

// What a screen keeps hidden as it opens, such as its dialogs: made after the screen's first frame.
Loader {
    anchors.fill: parent
    asynchronous: true
}

import Zeva

// The cross in the top right corner of a panel.
IconButton {
    anchors.right: parent.right
    anchors.rightMargin: -3
    name: "Close"
    source: "assets/images/qd/x.png"
    y: -3
}

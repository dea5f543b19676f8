import QtQuick
import Zeva

// The thin bar that shows where a Flickable stands. It goes inside the Flickable.
Rectangle {
    required property Flickable flickable

    color: Theme.gold
    height: Math.max(16, flickable.visibleArea.heightRatio * flickable.height)
    opacity: flickable.moving ? 0.9 : 0.4
    parent: flickable
    visible: flickable.contentHeight > flickable.height + 1
    width: 2
    x: flickable.width - 3
    y: Math.min(flickable.visibleArea.yPosition * flickable.height, flickable.height - height)
}

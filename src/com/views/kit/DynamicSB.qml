import QtQuick
import Zeva

// The small scroll of a tab.
Picture {
    property bool selected

    mode: Picture.Slice
    source: selected ? "scrollBase_tiny_selected" : "scrollBase_tiny"
}

import QtQuick
import Zeva

// The dark strip behind a title.
Picture {
    mode: Picture.Slice
    source: "darkPanelBase"
}

import QtQuick
import Zeva

// A parchment scroll.
Picture {
    mode: Picture.Slice
    source: height < 100 ? "scroll_1" : "scroll_2"
}

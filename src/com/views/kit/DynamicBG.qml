import QtQuick
import Zeva

// The standard panel. The taller it is, the richer its frame.
Picture {
    mode: Picture.Slice
    source: height < 100 ? "panel_1" : height < 200 ? "panel_2" : height < 350 ? "panel_3" : "panel_4"
}

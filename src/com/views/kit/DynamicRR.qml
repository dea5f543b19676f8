import QtQuick
import Zeva

// The rounded well behind a row of figures.
Picture {
    implicitHeight: 20
    implicitWidth: 140
    mode: Picture.Slice
    source: "roundedRect"
}

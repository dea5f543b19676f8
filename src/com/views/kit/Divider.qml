import QtQuick
import Zeva

Picture {
    implicitHeight: 4
    mode: Picture.Slice
    source: "assets/images/line.png"
}

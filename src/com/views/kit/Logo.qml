import QtQuick
import Zeva

// The game's title, where it stands on the splash picture.
Picture {
    height: 140
    source: "assets/images/qd/logo_text.png"
    width: 280
    x: 20
    y: 60
}

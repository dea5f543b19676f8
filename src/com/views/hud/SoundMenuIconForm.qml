import QtQuick
import Zeva

Tappable {
    id: root

    required property SoundMenuIcon view

    implicitHeight: 22
    implicitWidth: 76
    name: "Music"

    onTapped: view.switchSound()

    Picture {
        height: 22
        source: root.view.iconOn ? "assets/images/globalImages/soundon2.png" : "assets/images/globalImages/soundoff2.png"
        width: 28
    }
    Label {
        bold: true
        height: 22
        text: root.name
        x: 33
    }
}

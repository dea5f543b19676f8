import QtQuick
import Zeva

GuideScene {
    id: root

    required property WelcomeView view

    Paragraph {
        color: Theme.crimson
        family: Theme.titleFont
        size: Theme.title
        text: "Welcome to the sands!"
    }
    Paragraph {
        text: "I am Victorinus, and I have made champions of worse than you. Train hard, fight well, and one day all Rome will shout your name."
    }
    ButtonRow {
        PushButton {
            height: 34
            size: Theme.heading
            text: "BEGIN"
            width: 120

            onTapped: root.view.begin()
        }
    }
}

import QtQuick
import Zeva

// Outlined display text: names, titles and captions.
PlainText {
    color: Theme.gold
    family: Theme.titleFont
    outline: true
    size: Theme.heading
}

import QtQuick
import Zeva

// Display text filled with a gradient.
PlainText {
    bold: true
    bottomColor: Theme.gold
    color: Theme.brightGold
    size: Theme.body
}

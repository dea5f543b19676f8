import QtQuick
import Zeva

// Plain text on parchment.
PlainText {
    color: Theme.ink
    size: Theme.body
}

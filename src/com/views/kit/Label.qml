import QtQuick
import Zeva

// Plain text on a dark panel or a picture.
PlainText {
    color: Theme.cream
    outline: true
    size: Theme.body
}

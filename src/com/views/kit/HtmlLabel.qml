import QtQuick
import Zeva

// Formatted text on a dark panel.
HtmlText {
    color: Theme.cream
    outline: true
    size: Theme.body
    wrap: true
}

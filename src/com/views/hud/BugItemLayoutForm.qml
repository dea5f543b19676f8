import QtQuick
import Zeva

PlainText {
    required property BugItemLayout view

    color: Theme.cream
    maxLines: 4
    size: Theme.small
    text: view.details
    wrap: true
}

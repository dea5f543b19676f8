import QtQuick
import Zeva

RowGridView {
    id: root

    property alias emptyText: note.text
    required property CardGrid view

    cellHeight: 96
    cellWidth: width / 2
    model: view.shown

    EmptyNote {
        id: note
        parent: root
        visible: root.view.isEmpty
    }
}

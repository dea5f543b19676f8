import QtQuick
import Zeva

RowListView {
    required property WantedView view

    model: view.moduleLayout
    topMargin: Theme.gap
}

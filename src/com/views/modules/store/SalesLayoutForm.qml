import QtQuick
import Zeva

// UNBUILT
Item {
    required property SalesLayout view
}

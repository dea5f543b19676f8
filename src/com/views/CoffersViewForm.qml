import QtQuick
import Zeva

// UNBUILT
Item {
    required property CoffersView view
}

import QtQuick
import Zeva

// UNBUILT
Item {
    required property ArsenalView view
}

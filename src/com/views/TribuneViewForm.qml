import QtQuick
import Zeva

// UNBUILT
Item {
    required property TribuneView view
}

import QtQuick
import Zeva

// UNBUILT
Item {
    required property WantedView view
}

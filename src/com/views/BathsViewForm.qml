import QtQuick
import Zeva

// UNBUILT
Item {
    required property BathsView view
}

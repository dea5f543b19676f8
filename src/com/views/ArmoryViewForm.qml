import QtQuick
import Zeva

// UNBUILT
Item {
    required property ArmoryView view
}

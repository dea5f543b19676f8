import QtQuick
import Zeva

// UNBUILT
Item {
    required property MaterialViewLayout view
}

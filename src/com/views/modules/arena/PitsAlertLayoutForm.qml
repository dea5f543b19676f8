import QtQuick
import Zeva

// UNBUILT
Item {
    required property PitsAlertLayout view
}

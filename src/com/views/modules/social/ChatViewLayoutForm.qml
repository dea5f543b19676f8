import QtQuick
import Zeva

// UNBUILT
Item {
    required property ChatViewLayout view
}

import QtQuick
import Zeva

// UNBUILT
Item {
    required property UALayout view
}

import QtQuick
import Zeva

// UNBUILT
Item {
    required property TheatreView view
}

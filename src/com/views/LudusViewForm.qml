import QtQuick
import Zeva

// UNBUILT
Item {
    required property LudusView view
}

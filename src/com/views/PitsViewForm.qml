import QtQuick
import Zeva

// UNBUILT
Item {
    required property PitsView view
}

import QtQuick
import Zeva

// UNBUILT
Item {
    required property ArenaView view
}

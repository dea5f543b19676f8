import QtQuick
import Zeva

// UNBUILT
Item {
    required property GladiatorView view
}

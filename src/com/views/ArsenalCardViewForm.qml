import QtQuick
import Zeva

// UNBUILT
Item {
    required property ArsenalCardView view
}

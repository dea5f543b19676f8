import QtQuick
import Zeva

// UNBUILT
Item {
    required property ArmoryCardView view
}

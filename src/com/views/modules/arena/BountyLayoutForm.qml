import QtQuick
import Zeva

// UNBUILT
Item {
    required property BountyLayout view
}

import QtQuick
import Zeva

// UNBUILT
Item {
    required property BountyResultsLayout view
}

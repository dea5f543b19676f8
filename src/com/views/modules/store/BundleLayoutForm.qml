import QtQuick
import Zeva

// UNBUILT
Item {
    required property BundleLayout view
}

import QtQuick
import Zeva

// UNBUILT
Item {
    required property LudusBuildingViewLayout view
}

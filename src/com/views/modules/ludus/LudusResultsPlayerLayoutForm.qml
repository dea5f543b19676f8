import QtQuick
import Zeva

// UNBUILT
Item {
    required property LudusResultsPlayerLayout view
}

import QtQuick
import Zeva

// UNBUILT
Item {
    required property ArenaDuelsView view
}

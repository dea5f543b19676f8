import QtQuick
import Zeva

// UNBUILT
Item {
    required property PrayView view
}

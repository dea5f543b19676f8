import QtQuick
import Zeva

// UNBUILT
Item {
    required property ViewEnemyLayout view
}

import QtQuick
import Zeva

// UNBUILT
Item {
    required property ArenaRewardsLayout view
}

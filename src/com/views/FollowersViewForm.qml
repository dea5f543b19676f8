import QtQuick
import Zeva

// UNBUILT
Item {
    required property FollowersView view
}

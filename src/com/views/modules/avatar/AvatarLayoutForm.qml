import QtQuick
import Zeva

// UNBUILT
Item {
    required property AvatarLayout view
}

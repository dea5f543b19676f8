import QtQuick
import Zeva

// UNBUILT
Item {
    required property SkillViewLayout2 view
}

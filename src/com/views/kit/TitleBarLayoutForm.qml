import QtQuick
import Zeva

TitleStrip {
    required property TitleBarLayout view

    implicitHeight: 37
    text: view.titleLbl
}

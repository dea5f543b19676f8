import QtQuick
import Zeva

TitleStrip {
    required property HeaderBarLayout view

    implicitHeight: 20
    size: 11
    text: view.titleLbl
}

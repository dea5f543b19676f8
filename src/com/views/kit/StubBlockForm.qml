import QtQuick
import Zeva

Item {
    required property StubBlock view

    implicitHeight: view.height
}

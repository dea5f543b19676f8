import QtQuick
import Zeva

Item {
    required property LoadingView view
}

import QtQuick
import Zeva

FightSheet {
    required property ArenaDuelResultsLayout view

    card: view
    closable: true
    visible: view.visible
}

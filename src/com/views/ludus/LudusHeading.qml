import QtQuick
import QtQuick.Layouts
import Zeva

// A ludus's crest, name and figures. What is put inside it stands beside the figures.
Item {
    id: root

    default property alias buttons: corner.data
    required property LudusCard card

    Layout.fillWidth: true
    implicitHeight: 56

    DynamicLOGO {
        height: 56
        myData: root.card.ludusLogo
        width: 56
    }
    Column {
        spacing: 2
        x: 62

        StrokeText {
            size: 15
            text: root.card.ludusName
            width: root.width - 78
        }
        Row {
            spacing: 4

            IconValue {
                icon: "icon_fame"
                // Fame comes whole, as the server writes it, and is never cut.
                smallest: 0.5
                text: root.card.fameTxt
                width: 57
            }
            IconValue {
                icon: "icon_members"
                text: root.card.membersTxt
                width: 55
            }
        }
        Label {
            bold: true
            color: root.card.recruitmentColor
            size: 10.5
            text: root.card.recruitmentTxt
        }
    }
    Row {
        id: corner
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        spacing: Theme.gap
    }
}

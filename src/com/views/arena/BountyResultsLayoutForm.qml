import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property BountyResultsLayout view

    parchment: true
    title: "Bounty Collected!"

    Picture {
        Layout.fillWidth: true
        implicitHeight: 80
        source: "assets/images/wanted.png"
    }
    Paragraph {
        text: "You struck the killing blow, and the price on their head is yours."
    }
    RowLayout {
        Pay {
            amount: root.view.cns
            icon: "assets/images/qd/icons/icon_gold.png"
        }
        Pay {
            amount: root.view.tkn
            icon: "assets/images/qd/icons/icon_token.png"
        }
    }
    ButtonRow {
        PushButton {
            text: "CLOSE"

            onTapped: root.view.close()
        }
    }

    component Pay: DynamicBGT {
        property real amount
        property alias icon: value.icon

        Layout.fillWidth: true
        implicitHeight: 36

        IconValue {
            id: value
            anchors.centerIn: parent
            iconSize: 24
            size: 16
            text: Format.amount(parent.amount)
            width: Math.min(implicitWidth, parent.width - 10)
        }
    }
}

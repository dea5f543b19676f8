import QtQuick
import QtQuick.Layouts
import Zeva

Dialog {
    id: root

    required property BountyLayout view

    closable: true
    parchment: true
    title: "Place a Bounty"

    onClosed: view.close()

    // Positioned by hand: a layout would keep the height that the text had at its first, narrower
    // width, and open a gap between the name and the text.
    Item {
        Layout.fillWidth: true
        implicitHeight: Math.max(wanted.height, words.height)

        Picture {
            id: wanted
            anchors.verticalCenter: parent.verticalCenter
            height: 72
            source: "assets/images/wanted.png"
            width: 72
        }
        Column {
            id: words
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            width: parent.width - x
            x: wanted.width + 8

            StrokeText {
                color: Theme.ink
                outline: false
                size: 16
                text: root.view.enemyGladiator
                width: parent.width
            }
            Paragraph {
                align: Qt.AlignLeft
                size: Theme.body
                text: "Name your price. It is paid to whoever strikes the killing blow."
                width: parent.width
            }
        }
    }
    Stake {
        amount: root.view.coinsBetCnt
        icon: "icon_gold"
        less: root.view.decrease_coin
        lessName: "Fewer coins"
        more: root.view.increase_coin
        moreName: "More coins"
    }
    Stake {
        amount: root.view.tokensBetCnt
        icon: "icon_token"
        less: root.view.decrease_tokens
        lessName: "Fewer tokens"
        more: root.view.increase_tokens
        moreName: "More tokens"
    }
    CheckBox {
        Layout.alignment: Qt.AlignHCenter
        checked: root.view.hideBounty
        color: Theme.ink
        name: "Hide my name"
        outline: false
        text: root.view.hideCaption

        onTapped: root.view.notiTggl()
    }
    ButtonRow {
        DynamicSQForm {
            height: 34
            view: root.view.confirmBttn
            width: 130
        }
    }

    component Stake: RowLayout {
        id: stake

        property real amount
        property alias icon: value.icon
        required property StepButton less
        property string lessName
        required property StepButton more
        property string moreName

        DynamicSQForm {
            implicitWidth: 40
            name: stake.lessName
            view: stake.less
        }
        DynamicBGT {
            Layout.fillWidth: true
            implicitHeight: 30

            IconValue {
                id: value
                anchors.centerIn: parent
                size: 15
                text: Format.amount(stake.amount)
            }
        }
        DynamicSQForm {
            implicitWidth: 40
            name: stake.moreName
            view: stake.more
        }
    }
}

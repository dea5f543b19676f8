import QtQuick
import Zeva

Item {
    id: root

    required property CoffersView view

    Banner {
        id: banner
        source: "banner_coffers"
        title: "The Coffers"
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap
        y: banner.height + 6

        Counter {
            button: root.view.bttnDeposit
            coins: root.view.coinsAmount
            icon: "icon_deposit"
            title: "Coin in Hand"

            AmountField {
                name: "Amount to deposit"
                view: root.view.deposit
            }
        }
        Counter {
            button: root.view.bttnWithdraw
            coins: root.view.coffersAmount
            icon: "icon_withdraw"
            title: "In the Coffers"

            AmountField {
                name: "Amount to withdraw"
                view: root.view.withdraw
            }
        }
        Counter {
            button: root.view.bttnExchange
            coins: root.view.cost
            icon: "icon_exchange"
            title: "Tokens for Coin"

            DynamicSQForm {
                height: parent.height
                view: root.view.minus
                width: height
            }
            DynamicRR {
                anchors.fill: parent
                anchors.leftMargin: parent.height + Theme.gap
                anchors.rightMargin: anchors.leftMargin

                IconValue {
                    anchors.centerIn: parent
                    color: Theme.white
                    icon: "icon_token"
                    size: 16
                    text: Format.amount(root.view.exchange)
                }
            }
            DynamicSQForm {
                anchors.right: parent.right
                height: parent.height
                view: root.view.plus
                width: height
            }
        }
    }

    component AmountField: TextFieldForm {
        anchors.fill: parent
        digitsOnly: true
        maximumLength: 15
        size: 15
    }

    // One line of business: its title and a sum of coin, over the entry and the button.
    component Counter: DynamicBG {
        id: counter

        required property DynamicSQ button
        required property real coins
        default property alias entry: slot.data
        property alias icon: picture.source
        property alias title: heading.text

        height: 87
        width: Theme.rowWidth

        Picture {
            id: picture
            height: 30
            width: 30
            x: 12
            y: 9
        }
        StrokeText {
            id: heading
            height: picture.height
            size: 16
            x: 48
            y: picture.y
        }
        IconValue {
            anchors.right: action.right
            anchors.verticalCenter: picture.verticalCenter
            color: Theme.white
            icon: "icon_gold"
            size: Theme.heading
            text: Format.amount(counter.coins)
            width: Math.min(implicitWidth, 104)
        }
        Item {
            id: slot
            height: 32
            width: 176
            x: picture.x
            y: 44
        }
        DynamicSQForm {
            id: action
            height: slot.height
            view: counter.button
            width: 96
            x: 196
            y: slot.y
        }
    }
}

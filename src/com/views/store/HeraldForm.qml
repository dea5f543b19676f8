import QtQuick
import Zeva

Column {
    id: root

    required property Herald view

    spacing: Theme.gap

    TitleStrip {
        text: "Favor of the Gods"
    }
    TempleWare {
        picture: "offer_wall"
        text: "Earn tokens from our patrons' offers."
        title: "Offer Wall"
        visible: root.view.offertokens

        PushButton {
            anchors.fill: parent
            text: "OFFERS"

            onTapped: root.view.callOfferNetwork()
        }
    }
    TempleWare {
        picture: "offer_promo"
        title: "Promo Code"

        details: TextFieldForm {
            height: 28
            maximumLength: 40
            name: "Promo code"
            view: root.view.promofield
            width: parent.width
        }

        PushButton {
            anchors.fill: parent
            text: "REDEEM"

            onTapped: root.view.usePromo()
        }
    }
    TempleWare {
        note: root.view.codeNote
        picture: "offer_share"
        text: "Friends earn 100 tokens."
        title: "Spread the Word"
        visible: Model.use_fb

        PushButton {
            anchors.fill: parent
            icon: "assets/images/fb.png"
            text: "SHARE"

            onTapped: root.view.callFacebook()
        }
    }
    TempleWare {
        picture: "offer_message"
        text: "Call a friend to the sands by text message."
        title: "Send a Letter"

        PushButton {
            anchors.fill: parent
            text: "INVITE"

            onTapped: root.view.sendSMS()
        }
    }
}

import QtQuick
import Zeva

Picture {
    id: root

    required property StatusBar view

    implicitHeight: 90
    implicitWidth: 320
    mode: Picture.Stretch
    source: "statusbar_bg"
    visible: view.visible

    Tappable {
        height: 66
        name: "Change your look"
        width: 58
        x: 3
        y: 3

        onTapped: root.view.tapHead()

        Picture {
            anchors.fill: parent
            mode: Picture.Slice
            source: "portrait_frame"
        }
        DynamicHEADForm {
            anchors.centerIn: parent
            height: 59
            view: root.view.head
            width: 50
        }
    }
    Meter {
        fraction: root.view.levelProgress
        height: 14
        text: root.view.levelText
        width: 58
        x: 3
        y: 70
    }
    DynamicLOGO {
        id: crest
        height: 18
        myData: root.view.ludusLogo
        width: myData ? 18 : 0
        x: 65
        y: 2
    }
    StrokeText {
        anchors.left: crest.right
        anchors.leftMargin: crest.width ? 3 : 1
        anchors.right: version.left
        anchors.rightMargin: 4
        text: root.view.nameAndTitle
        y: 2
    }
    Label {
        id: version
        anchors.right: parent.right
        anchors.rightMargin: 30
        color: Theme.muted
        size: 8
        text: root.view.appVer
        y: 6

        TapArea {
            name: "Version"

            onTapped: root.view.tapVersion()
        }
    }
    Row {
        x: 65
        y: 21

        Row {
            spacing: 3
            width: 99

            Picture {
                height: 15
                source: "icon_gold"
                width: 15
            }
            GradientText {
                height: 15
                outline: true
                text: Format.amount(Model.currentCoin)
                width: Math.min(implicitWidth, 48)
            }
            Label {
                color: Theme.muted
                height: 16
                size: Theme.small
                text: root.view.coinLbl
            }
        }
        IconValue {
            icon: "icon_token"
            text: Format.brief(Model.currentTokens)
            width: 51
        }
        IconValue {
            icon: "icon_fame"
            text: Format.brief(Model.currentFame)
            width: 54
        }
        IconValue {
            icon: "icon_rank"
            text: Format.rank(Model.currentRank, "#")
            width: 47
        }
    }
    Row {
        spacing: 3
        x: 64
        y: 39

        EnergyGauge {
            amount: root.view.vigorAmount
            caption: root.view.vigorLbl
            colour: "red"
            current: Model.currentVigor
            icon: "icon_vigor"
            maximum: Model.currentMaxVigor
        }
        EnergyGauge {
            amount: root.view.willpowerAmount
            caption: root.view.willpowerLbl
            colour: "blue"
            current: Model.currentWillpower
            icon: "icon_willpower"
            maximum: Model.currentMaxWillpower
        }
        EnergyGauge {
            amount: root.view.enduranceAmount
            caption: root.view.enduranceLbl
            colour: "green"
            current: Model.currentEndurance
            icon: "icon_endurance"
            maximum: Model.currentMaxEndurance

            TapArea {
                name: "Endurance"

                onTapped: root.view.checkEndurance()
            }
        }
    }
    Tappable {
        height: 18
        name: "Latest chat line"
        width: 202
        x: 65
        y: 67

        onTapped: root.view.tapChat()

        DynamicRR {
            anchors.fill: parent
        }
        PlainText {
            id: speaker
            bold: true
            color: Theme.gold
            height: parent.height
            size: 10
            text: root.view.chatSpeaker
            width: Math.min(implicitWidth, 70)
            x: 6
        }
        // Chat lines come as HTML, as the chat shows them; the cut comes after they are read.
        HtmlText {
            color: root.view.chatColor
            height: parent.height
            shrinks: false
            size: 10
            text: root.view.chatLine
            width: parent.width - x - 6
            x: speaker.x + speaker.width + 3
        }
    }
    PushButton {
        height: 20
        size: 10
        text: "CHAT"
        width: 46
        x: 270
        y: 66

        onTapped: root.view.tapChat()
    }
}

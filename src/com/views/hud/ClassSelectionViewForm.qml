import QtQuick
import Zeva

Picture {
    id: root

    required property ClassSelectionView view

    mode: Picture.Stretch
    source: "assets/images/qd/content_bg.png"

    TitleStrip {
        size: Theme.title
        text: "Choose Your Class"
        x: 8
        y: 8
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        y: 46

        Repeater {
            model: root.view.choices

            IconButton {
                id: choice

                required property ClassChoice row

                height: 66
                name: row.className
                source: row.icon
                width: 66

                onTapped: root.view.viewClass(row.className)

                Label {
                    align: Qt.AlignHCenter
                    bold: true
                    color: choice.row.labelColor
                    text: choice.row.className
                    width: 66
                    y: 66
                }
            }
        }
    }
    Item {
        anchors.fill: parent
        visible: !root.view.displayClass

        Logo {
            y: 180
        }
        Label {
            align: Qt.AlignHCenter
            size: Theme.heading
            text: "Tap a class to learn its strengths."
            width: parent.width
            y: 335
        }
    }
    Item {
        anchors.fill: parent
        visible: root.view.displayClass

        Picture {
            height: 236
            source: root.view.charImg
            width: 219
            x: -22
            y: 132
        }
        DynamicBG {
            height: details.height + 24
            width: 136
            x: 176
            y: 150

            Column {
                id: details
                spacing: 7
                width: 112
                x: 12
                y: 12

                StrokeText {
                    size: 17
                    text: root.view.classTitle
                    width: parent.width
                }
                IconValue {
                    icon: "icon_strength"
                    text: root.view.strengthText
                }
                IconValue {
                    icon: "icon_quickness"
                    text: root.view.quicknessText
                }
                IconValue {
                    icon: "icon_fortitude"
                    text: root.view.fortitudeText
                }
                Divider {
                    width: parent.width
                }
                Label {
                    color: Theme.softGreen
                    text: root.view.classBonus
                    width: parent.width
                    wrap: true
                }
                Label {
                    color: Theme.softGreen
                    text: root.view.classBonus2
                    width: parent.width
                    wrap: true
                }
            }
        }
        DynamicSC {
            height: 104
            width: Theme.rowWidth
            x: 8
            y: 366

            Paragraph {
                anchors.fill: parent
                anchors.margins: 18
                size: Theme.body
                text: root.view.myHtmlText
            }
        }
    }
    PushButton {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 34
        size: Theme.heading
        text: "CONTINUE"
        width: 130
        y: 477

        onTapped: root.view.selectClass()
    }
}

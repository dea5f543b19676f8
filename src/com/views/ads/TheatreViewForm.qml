import QtQuick
import QtQuick.Layouts
import Zeva

Item {
    id: root

    required property TheatreView view

    Banner {
        id: banner
        source: "banner_theatre"
        title: "The Theatre"
    }
    DynamicBG {
        anchors.fill: parent
        anchors.margins: 8
        anchors.topMargin: banner.height + 6

        ColumnLayout {
            anchors.centerIn: parent
            spacing: 8
            width: parent.width - 36

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 6

                Picture {
                    implicitHeight: 104
                    implicitWidth: 117
                    source: "icon_theatre"
                }
                Repeater {
                    model: 2

                    Picture {
                        Layout.alignment: Qt.AlignBottom
                        glow: Theme.gold
                        glowRadius: 8
                        implicitHeight: 54
                        implicitWidth: 65
                        source: "prize_boxes_closed"
                    }
                }
            }
            Label {
                Layout.fillWidth: true
                align: Qt.AlignHCenter
                size: 12.5
                text: "Even a gladiator needs a night off. Sit through a show, and take your pick of two satchels."
                wrap: true
            }
            StrokeText {
                Layout.fillWidth: true
                align: Qt.AlignHCenter
                text: root.view.programme
            }
            DynamicSQForm {
                Layout.alignment: Qt.AlignHCenter
                implicitHeight: 40
                implicitWidth: 170
                size: Theme.heading
                view: root.view.bttnShow
            }
        }
    }
}

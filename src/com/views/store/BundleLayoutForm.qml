import QtQuick
import QtQuick.Layouts
import Zeva

Backdrop {
    id: root

    required property BundleLayout view

    TallScroll {
        StrokeText {
            Layout.alignment: Qt.AlignHCenter
            color: Theme.crimson
            outline: false
            size: 22
            text: "Your Bundle"
        }
        Radiance {
            Layout.fillWidth: true
            implicitHeight: 76
            source: "bundle_sack_xmas"
        }
        Grid {
            Layout.alignment: Qt.AlignHCenter
            columns: 5
            rowSpacing: 6

            Repeater {
                model: root.view.materials

                Item {
                    id: cell

                    required property BundleMaterial row

                    height: 62
                    width: 50

                    Picture {
                        height: 38
                        source: cell.row.picture
                        width: parent.width
                    }
                    StrokeText {
                        align: Qt.AlignHCenter
                        color: Theme.softGreen
                        text: cell.row.gainText
                        width: parent.width
                        y: 32
                    }
                    InkText {
                        align: Qt.AlignHCenter
                        bold: true
                        size: Theme.small
                        text: cell.row.caption
                        width: parent.width
                        y: 49
                    }
                }
            }
        }
        ButtonRow {
            PushButton {
                text: "COLLECT"
                width: 110

                onTapped: root.view.close()
            }
        }
    }
}

import QtQuick
import Zeva

Stage {
    id: root

    required property ZEVA view

    Item {
        id: title

        // A quick start is over before this has risen above 0, and never draws the title.
        property real reveal

        anchors.fill: parent
        visible: root.view.showsTitle

        NumberAnimation on reveal  {
            duration: 450
            from: -2
            running: root.view.showsTitle
            to: 1
        }

        Item {
            anchors.fill: parent
            opacity: title.reveal
            visible: title.reveal > 0

            Picture {
                anchors.fill: parent
                mode: Picture.Stretch
                source: "splash"
            }
            Logo {
            }
            StrokeText {
                align: Qt.AlignHCenter
                text: root.view.firstLoadTxt.loadingLbl
                width: parent.width
                y: 470
            }
        }
    }
    Picture {
        anchors.fill: parent
        mode: Picture.Stretch
        source: "assets/images/qd/content_bg.png"
        // The Capital covers all of it, unless it is sliding in or out.
        visible: screen.uncovers ? root.view.statusbar.visible : root.view.showsBackdrop
    }
    FormHost {
        id: screen

        property bool hadScreen
        readonly property bool uncovers: x > 0 || !visible

        clip: true
        enabled: root.view.vn.enabled
        height: root.height - y - (root.view.navbar.visible ? navbar.height : 0)
        view: root.view.vn.shown
        visible: root.view.vn.visible
        width: root.width
        y: root.view.statusbar.visible ? statusbar.height : 0

        onViewChanged: {
            if (view && hadScreen)
                myViewTransition.restart();
            hadScreen = hadScreen || view;
        }

        NumberAnimation {
            id: myViewTransition
            duration: root.view.statusbar.visible ? 180 : 0
            easing.type: Easing.OutCubic
            from: 80
            property: "x"
            target: screen
            to: 0
        }
    }
    StatusBarForm {
        id: statusbar
        view: root.view.statusbar

        IconButton {
            height: 20
            name: "Help and settings"
            source: "icon_help"
            width: 20
            x: 296
            y: 1

            onTapped: root.view.openFaqs()
        }
    }
    TabNavigationBarForm {
        id: navbar
        anchors.bottom: parent.bottom
        view: root.view.navbar
    }
    // With an overlay's own backdrop, this darkens the game to a fifth.
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        visible: root.view.stack.tutBG
    }
    Item {
        anchors.fill: parent

        Repeater {
            model: root.view.stack.layers

            FormHost {
                required property OverlayLayer modelData

                height: root.height
                view: modelData.view
                visible: view.visible
                width: root.width
                z: modelData.z
            }
        }
    }
}

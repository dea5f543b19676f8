import QtQuick
import Zeva

Picture {
    id: root

    required property HomeView view

    mode: Picture.Stretch
    source: "capital_scene"

    Place {
        count: root.view.unopenedChests
        name: "Temple"
        source: "assets/images/qd/icons/marketplace.png"
        x: 116
        y: 30

        onTapped: root.view.visit(HomeView.Temple)
    }
    Place {
        count: Model.theatreShows
        name: "Theatre"
        source: "assets/images/qd/icons/icon_theatre.png"
        x: 12
        y: 66

        onTapped: root.view.visit(HomeView.Theatre)
    }
    Place {
        name: "Coffers"
        source: "assets/images/qd/icons/icon_coffers.png"
        x: 220
        y: 72

        onTapped: root.view.visit(HomeView.Coffers)
    }
    Place {
        count: root.view.unspentPoints
        name: "Gladiator"
        source: "assets/images/qd/icons/icon_gladiator.png"
        x: 115
        y: 138

        onTapped: root.view.visit(HomeView.Gladiator)
    }
    Place {
        name: "Ludus"
        source: "assets/images/qd/icons/icon_ludus.png"
        x: 6
        y: 166

        onTapped: root.view.visit(HomeView.Ludus)
    }
    Place {
        count: Model.unreadTribunePosts
        name: "Tribune"
        source: "assets/images/qd/icons/icon_tribune.png"
        x: 224
        y: 170

        onTapped: root.view.visit(HomeView.Tribune)
    }
    Place {
        name: "Pits"
        source: "assets/images/qd/icons/icon_pit.png"
        x: 112
        y: 254

        onTapped: root.view.visit(HomeView.Pits)
    }
    Place {
        name: "Followers"
        source: "assets/images/qd/icons/icon_followers.png"
        x: 10
        y: 270

        onTapped: root.view.visit(HomeView.Followers)
    }
    Place {
        name: "Wanted"
        source: "assets/images/qd/icons/icon_wanted.png"
        x: 218
        y: 272

        onTapped: root.view.visit(HomeView.Wanted)
    }

    component Place: Tappable {
        id: place

        property alias count: badge.num
        property alias source: building.source

        height: 92
        width: 90

        Picture {
            id: building
            height: 80
            width: 90
        }
        DynamicBGT {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 19
            width: caption.implicitWidth + 20
            y: 73

            StrokeText {
                id: caption
                anchors.centerIn: parent
                size: 12
                text: place.name
            }
        }
        NumberAlertLayout {
            id: badge
            x: 66
            y: 6
        }
    }
}

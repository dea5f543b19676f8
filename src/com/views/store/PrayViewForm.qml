import QtQuick
import QtQuick.Layouts
import Zeva

Item {
    id: root

    required property PrayView view

    Connections {
        function onAnswered() {
            scroll.contentY = 0;
        }

        target: root.view.offers
    }
    ScrollColumn {
        id: scroll
        anchors.fill: parent

        Item {
            Layout.fillWidth: true
            implicitHeight: banner.height - scroll.padding

            Banner {
                id: banner
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                source: "banner_temple"
                title: "The Temple"
            }
        }
        Grid {
            columns: 3
            enabled: root.view.tokensTable.enabled
            spacing: 5

            Rows {
                model: root.view.tokensTable.packs
            }
        }
        TempleWare {
            note: root.view.offers.txtChest
            picture: "unearthed_crate"
            text: "Dig up arms and armor."
            title: "Buried Chest"

            DynamicSQForm {
                anchors.fill: parent
                view: root.view.offers.bttnChest
            }
        }
        TempleWare {
            picture: "bundle_sack_xmas"
            text: "Thirteen materials for the forge and your ludus."
            title: "Builder's Bundle"

            DynamicSQForm {
                anchors.fill: parent
                view: root.view.offers.bttnBundle
            }
        }
        TempleWare {
            picture: "button_refill_endurance"
            text: "Be fresh for the Arena again."
            title: "Endurance"

            DynamicSQForm {
                anchors.fill: parent
                name: "Refill endurance"
                view: root.view.offers.bttnEndurance
            }
        }
        TempleWare {
            picture: "button_refill_will"
            text: "Find the will for more tasks."
            title: "Willpower"

            DynamicSQForm {
                anchors.fill: parent
                name: "Refill willpower"
                view: root.view.offers.bttnWillpower
            }
        }
        TempleSection {
            text: "Every piece betters the odds of a search. Tap a map."
            title: "Treasure Maps"

            MapStrip {
                maps: root.view.conscription.maps
            }
        }
        TempleSection {
            title: "Your Materials"

            Grid {
                Layout.alignment: Qt.AlignHCenter
                columns: 7
                spacing: Theme.gap

                Rows {
                    model: root.view.materials
                }
            }
        }
        HeraldForm {
            view: root.view.herald
        }
        TitleStrip {
            text: "A New Beginning"
        }
        TempleWare {
            picture: "offer_customise"
            text: "Change your face and colors."
            title: "Appearance"

            DynamicSQForm {
                anchors.fill: parent
                view: root.view.bttnCustomize
            }
        }
        TempleWare {
            picture: "reset_skills_icons"
            text: "Take your points back, and spend them anew."
            title: "Reset Points"

            DynamicSQForm {
                anchors.fill: parent
                view: root.view.offers.bttnReset
            }
        }
        TempleWare {
            picture: "rebirth_icon"
            text: "Leave this life, and start over as a new gladiator."
            title: "Rebirth"

            DynamicSQForm {
                anchors.fill: parent
                view: root.view.offers.bttnRebirth
            }
        }
    }
    Later {
        sourceComponent: ChestPanels {
            view: root.view.offers
        }
    }
    Later {
        sourceComponent: ConscriptionForm {
            view: root.view.conscription
        }
    }
    Later {
        sourceComponent: ConfirmPanelForm {
            view: root.view.offers.confirm
        }
    }
}

#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/BannerButton.h"
#include "com/views/kit/ListParts.h"
#include "com/views/kit/RowList.h"
#include "com/views/kit/Screen.h"

/// The shop that sells armour and weapons for coin, out of the server's catalogue.
class ArmoryView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    explicit ArmoryView(QObject *parent);

    CHILD(BannerButton, armoryBttn, "Armor", true)
    CHILD(BannerButton, weaponryBttn, "Weapons")
    CHILD(TitleBarLayout, ttl, "Armory")
    CHILD(RowList, moduleLayout)
    /// The list that a fetched catalogue fills: armour for "armory", else weapons.
    FIELD(QString, currentArmoryScreen, "armory")

    void creationComplete() override;
    void buyItemTutorial(bool flag) { buyItem(flag); }

private:
    void callSettings();
    void onNode(const CallResult &reply);
    void loadArmory();
    void loadWeaponry();
    void beginList(BannerButton &tab, const QString &title, const QString &description);
    void doWeEquip(const ItemChoice &choice);
    void buyItem(bool flag);
    void onNodeBuyItem(const CallResult &reply);

    CallNode CN{this};
    QString itemSection;
    double itemBuyCost = 0;
    QString itemBuyID;
};

#pragma once

#include "com/models/ShopItemRecord.h"
#include "com/views/kit/Component.h"

/// What every row of an item shows, in the shop and in the arsenal's lists.
class ItemRow : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    FIELD(QString, itemName)
    FIELD(QString, itemImage)
    FIELD(QString, rarity, "comm")
    FIELD(QString, lvlTxt)
    FIELD(QString, mod)
    FIELD(bool, showWeaponryIcons)

    // Three of each, in the order of ItemStats.
    FIELD(QStringList, stats)
    FIELD(QStringList, diffs, "", "", "")
    FIELD(QList<QColor>, diffColors, better, better, better)

    CallResult myData;

    static constexpr QColor better{0x00, 0xBC, 0x54};

protected:
    using Component::Component;

    void showItem(const ShopItemRecord &item, bool isWeapon);
    void showStats(const ItemStats &values, bool isWeapon);
};

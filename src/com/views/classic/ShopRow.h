#pragma once

#include "com/views/classic/ItemRow.h"
#include "com/views/kit/DynamicSQ.h"

/// An item for sale.
class ShopRow : public ItemRow
{
    Q_OBJECT
    QML_VIEW
public:
    FIELD(QString, area)
    FIELD(double, itemCost)
    // What the item asks for, and what the gladiator has.
    FIELD(double, str)
    FIELD(double, qck)
    FIELD(double, currStr)
    FIELD(double, currQck)
    CHILD(DynamicSQ, buyBttn, "BUY")

    void buy() { dispatchEvent(CustomEvent::BUY_ITEM, {myData}); }

protected:
    ShopRow(QObject *parent, const ShopItemRecord &item, bool isWeapon);
};

class ArmoryLayout : public ShopRow
{
    Q_OBJECT
    QML_VIEW
public:
    ArmoryLayout(QObject *parent, const ShopItemRecord &item);
};

class WeaponryLayout : public ShopRow
{
    Q_OBJECT
    QML_VIEW
public:
    WeaponryLayout(QObject *parent, const ShopItemRecord &item);
};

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
    /// Red while the coins do not reach the price.
    FIELD(QColor, costColor)
    /// Whether the item asks for strength or quickness at all.
    FIELD(bool, hasRequirements)
    // A requirement's figure, empty where the item asks for none, and red where it is not met.
    FIELD(QString, strText)
    FIELD(QColor, strColor)
    FIELD(QString, qckText)
    FIELD(QColor, qckColor)
    CHILD(DynamicSQ, buyBttn, "BUY")
    /// The buy button's name, which says what it buys.
    FIELD(QString, buyName)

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

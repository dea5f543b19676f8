#pragma once

#include "com/views/kit/Component.h"

struct FoundItemRecord;

/// What the rows of a found armour and a found weapon share.
class UAItemLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    FIELD(QString, myID)
    FIELD(QString, itemName)
    FIELD(QString, itemImage)
    FIELD(QString, itemAmt)
    FIELD(QString, area)
    /// The picture of the card, in the colour of the item's rarity.
    FIELD(QString, card)

protected:
    UAItemLayout(QObject *parent, const FoundItemRecord &item);
};

class UAArmoryLayout : public UAItemLayout
{
    Q_OBJECT
    QML_VIEW
public:
    UAArmoryLayout(QObject *parent, const FoundItemRecord &item);

    FIELD(QString, deflection)
    FIELD(QString, protection)
    FIELD(QString, weightmod)
};

class UAWeaponryLayout : public UAItemLayout
{
    Q_OBJECT
    QML_VIEW
public:
    UAWeaponryLayout(QObject *parent, const FoundItemRecord &item);

    FIELD(QString, damage)
    FIELD(QString, precision)
    FIELD(QString, parry)
};

#pragma once

#include "com/views/classic/ItemRow.h"
#include "com/views/kit/DynamicSQ.h"

/// An item in the equip view of an area.
class ArsenalRow : public ItemRow
{
    Q_OBJECT
    QML_VIEW
public:
    FIELD(bool, thisItemEquipped)
    CHILD(DynamicSQ, bttn, "EQUIP")
    CHILD(DynamicSQ, sellBttn, "SELL", "red")
    // The buttons' names, which say what they equip and sell.
    FIELD(QString, equipName)
    FIELD(QString, sellName)

signals:
    void closeThis();

protected:
    explicit ArsenalRow(QObject *parent);
};

/// An item that could be worn, with how it differs from the one that is.
class OwnedArmoryLayout : public ArsenalRow
{
    Q_OBJECT
    QML_VIEW
public:
    OwnedArmoryLayout(QObject *parent, const OwnedItemRecord &item, bool isWeapon);

    void compareWith(const ItemStats &worn);
};

/// The item that is worn.
class EquipedArmoryLayout : public ArsenalRow
{
    Q_OBJECT
    QML_VIEW
public:
    EquipedArmoryLayout(QObject *parent, const EquippedItemString &worn, bool isWeapon,
                        const QString &level);
};

/// Stands where an item would, and says that there is none.
class NoItemLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    NoItemLayout(QObject *parent, const QString &message);

    FIELD(QString, txt)
    CHILD(DynamicSQ, bttnBack, "BACK")

signals:
    void closeThis();
};

#pragma once

#include "com/models/GearRecords.h"

/// An item of the shop's catalogue.
struct ShopItemRecord
{
    explicit ShopItemRecord(const CallResult &entry);

    /// "OVERPOWER", "MARKSMAN" and the like; empty for an item without one.
    QString trait() const;

    CallResult row;
    QString id;
    QString name;
    QString img;
    QString section;
    QString area;
    QString type;
    QString lvl;
    double cost;
    QString rarity;
    double req_qck;
    double req_str;
    ItemStats armorStats;
    ItemStats weaponStats;
};

/// An entry of the MYEQ block has the shape of a catalogue's.
using OwnedItemRecord = ShopItemRecord;

/*
 * Copies the record of a found item into the texts of its row. The base constructor takes what
 * armour and weapons share, and each subclass then adds its own figures and fills `area` from a
 * different field.
 */
#include "com/views/store/UAItemLayout.h"

#include "com/models/GearRecords.h"
#include "com/models/StoreRecords.h"
#include "com/views/gear/Gear.h"

UAItemLayout::UAItemLayout(QObject *parent, const FoundItemRecord &item)
    : Component(parent)
{
    myID = item.id;
    itemName = item.name;
    // Cuts at the first dot, so "helm.png" becomes "helm".
    itemImage = item.img.section('.', 0, 0);
    itemAmt = 'x' + item.amt;
    // A rarity that knownRarity() does not give back unchanged gets the neutral "card_bg".
    card = "card_" + (knownRarity(item.rarity) == item.rarity ? item.rarity : "bg");
}

UAArmoryLayout::UAArmoryLayout(QObject *parent, const FoundItemRecord &item)
    : UAItemLayout(parent, item)
{
    area = Gear::capitalised(item.area);
    deflection = item.armor_deflection;
    protection = item.armor_protection;
    weightmod = item.armor_weight;
}

UAWeaponryLayout::UAWeaponryLayout(QObject *parent, const FoundItemRecord &item)
    : UAItemLayout(parent, item)
{
    area = item.type.toUpper();
    damage = item.weapon_damage;
    precision = item.weapon_precision;
    parry = item.weapon_parry;
}

#include "moc_UAItemLayout.cpp"

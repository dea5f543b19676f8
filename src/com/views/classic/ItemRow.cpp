/*
 * Copies an item's record into the fields that a row displays, choosing its weapon or armour
 * stats.
 */
#include "com/views/classic/ItemRow.h"

#include "com/views/gear/Gear.h"

void ItemRow::showItem(const ShopItemRecord &item, bool isWeapon)
{
    // Kept whole, since the rows' events send it.
    myData = item.row;
    itemName = item.name;
    itemImage = Gear::picture(item.img);
    rarity = item.rarity;
    lvlTxt = "lvl " + item.lvl;
    mod = item.trait();
    showStats(isWeapon ? item.weaponStats : item.armorStats, isWeapon);
}

void ItemRow::showStats(const ItemStats &values, bool isWeapon)
{
    showWeaponryIcons = isWeapon;
    stats = QStringList(values.begin(), values.end());
}

#include "moc_ItemRow.cpp"

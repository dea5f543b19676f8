#include "com/views/classic/ShopRow.h"

#include "com/views/gear/Gear.h"
#include "com/views/kit/Format.h"

ShopRow::ShopRow(QObject *parent, const ShopItemRecord &item, bool isWeapon)
    : ItemRow(parent)
{
    showItem(item, isWeapon);
    itemCost = item.cost;
    str = item.req_str;
    qck = item.req_qck;
    currStr = m.currentStrength;
    currQck = m.currentQuickness;
    buyBttn._coins = Format::amount(itemCost);
    buyBttn.enabled = !(itemCost > m.currentCoin || qck > currQck || str > currStr);
    connect(&buyBttn, &DynamicSQ::tapped, this, &ShopRow::buy);
}

ArmoryLayout::ArmoryLayout(QObject *parent, const ShopItemRecord &item)
    : ShopRow(parent, item, false)
{
    area = Gear::capitalised(item.area);
}

WeaponryLayout::WeaponryLayout(QObject *parent, const ShopItemRecord &item)
    : ShopRow(parent, item, true)
{
    area = item.type.toUpper();
}

#include "moc_ShopRow.cpp"

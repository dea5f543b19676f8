/*
 * Builds a shop row from a catalogue record, checking the item's needs against the gladiator.
 * Strength and quickness are read once, when the row is made, while the price colour is bound to
 * the coins. The two subclasses differ in which stats they show and in how they caption the area.
 */
#include "com/views/classic/ShopRow.h"

#include "com/views/gear/Gear.h"
#include "com/views/kit/Format.h"
#include "com/views/kit/Theme.h"

namespace {

// Zero or less counts as no requirement and gives an empty text.
QString requirement(double wanted)
{
    return wanted > 0 ? Format::amount(wanted) : QString();
}

/// Red for what the gladiator falls short of: a stat, or the price.
QColor shortfallColor(double wanted, double held)
{
    return wanted > held ? Theme::red : Theme::cream;
}

} // namespace

ShopRow::ShopRow(QObject *parent, const ShopItemRecord &item, bool isWeapon)
    : ItemRow(parent)
{
    showItem(item, isWeapon);
    itemCost = item.cost;
    str = item.req_str;
    qck = item.req_qck;
    currStr = m.currentStrength;
    currQck = m.currentQuickness;
    hasRequirements = str > 0 || qck > 0;
    strText = requirement(str);
    strColor = shortfallColor(str, currStr);
    qckText = requirement(qck);
    qckColor = shortfallColor(qck, currQck);
    costColor.setBinding([this] { return shortfallColor(itemCost, m.currentCoin); });
    buyName.setBinding([this] { return "Buy " + itemName; });
    buyBttn._coins = Format::amount(itemCost);
    // Meeting a figure exactly is enough: strength 12 passes a need of 12, and 11 disables the
    // button.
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

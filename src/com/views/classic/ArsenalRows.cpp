/*
 * Fills the rows of the equip view: the worn item, the items that could replace it, and a notice
 * where there is none. A tapped row only dispatches an event with its item's data or emits
 * closeThis; the screen that made it sends the server call. An owned row is built first and then
 * compared with the worn stats.
 */
#include "com/views/classic/ArsenalRows.h"

#include "com/models/rules/Trade.h"
#include "com/views/gear/Gear.h"
#include "com/views/kit/Theme.h"

namespace {

constexpr int weightIndex = 2;

} // namespace

ArsenalRow::ArsenalRow(QObject *parent)
    : ItemRow(parent)
{
    // On the worn item's row this button means keep it, so the tap just closes the view.
    connect(&bttn, &DynamicSQ::tapped, this, [this] {
        if (!thisItemEquipped)
            dispatchEvent(CustomEvent::EQUIP_ITEM, {myData});
        emit closeThis();
    });
    connect(&sellBttn, &DynamicSQ::tapped, this,
            [this] { dispatchEvent(CustomEvent::SELL_ITEM, {myData}); });
    equipName.setBinding([this] { return "Equip " + itemName; });
    sellName.setBinding([this] { return "Sell " + itemName; });
}

OwnedArmoryLayout::OwnedArmoryLayout(QObject *parent, const OwnedItemRecord &item, bool isWeapon)
    : ArsenalRow(parent)
{
    showItem(item, isWeapon);
    bttn.enabled = toNumber(item.lvl) <= m.currentLevel;
    sellBttn._bttnLabel2 = toText(rules::salePrice(item.cost, item.rarity));
}

void OwnedArmoryLayout::compareWith(const ItemStats &worn)
{
    QStringList texts = diffs;
    QList<QColor> colours = diffColors;
    for (int i = 0; i < std::ssize(worn); ++i) {
        const double gain = toNumber(stats->at(i)) - toNumber(worn[i]);
        // A stat with no worn figure, no numeric difference or no change keeps the blank text it
        // has from ItemRow.
        if (worn[i].isEmpty() || std::isnan(gain) || gain == 0)
            continue;
        // Armour's third stat is weight, where a drop is good: 4 against a worn 6 is a gain of -2
        // in the better colour, while a weapon's third stat that falls by 2 turns red.
        const bool lessIsBetter = !showWeaponryIcons && i == weightIndex;
        texts[i] = (gain > 0 ? " +" : " -") + Gear::statText(std::abs(gain));
        colours[i] = (gain < 0) == lessIsBetter ? better : Theme::red;
    }
    diffs = texts;
    diffColors = colours;
}

EquipedArmoryLayout::EquipedArmoryLayout(QObject *parent, const EquippedItemString &worn,
                                         bool isWeapon, const QString &level)
    : ArsenalRow(parent)
{
    thisItemEquipped = true;
    itemName = worn.name;
    itemImage = Gear::picture(worn.img);
    rarity = worn.rarity;
    lvlTxt = "lvl " + level;
    showStats(worn.stats, isWeapon);
    bttn._bttnLabel = "KEEP EQUIPED";
    sellBttn.visible = sellBttn.enabled = false;
}

NoItemLayout::NoItemLayout(QObject *parent, const QString &message)
    : Component(parent)
{
    txt = message;
    connect(&bttnBack, &DynamicSQ::tapped, this, &NoItemLayout::closeThis);
}

#include "moc_ArsenalRows.cpp"

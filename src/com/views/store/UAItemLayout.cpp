#include "com/views/store/UAItemLayout.h"

#include "com/models/GearRecords.h"
#include "com/views/gear/Gear.h"

UAItemLayout::UAItemLayout(QObject *parent, const CallResult &item)
    : Component(parent)
{
    const QString rarity = item["rarity"].text();
    myID = item["id"].text();
    itemName = item["name"].text();
    itemImage = item["img"].text().section('.', 0, 0);
    itemAmt = 'x' + item["amt"].text();
    card = "card_" + (knownRarity(rarity) == rarity ? rarity : "bg");
}

UAArmoryLayout::UAArmoryLayout(QObject *parent, const CallResult &item)
    : UAItemLayout(parent, item)
{
    area = Gear::capitalised(item["area"].text());
    deflection = item["armor_deflection"].text();
    protection = item["armor_protection"].text();
    weightmod = item["armor_weight"].text();
}

UAWeaponryLayout::UAWeaponryLayout(QObject *parent, const CallResult &item)
    : UAItemLayout(parent, item)
{
    area = item["type"].text().toUpper();
    damage = item["weapon_damage"].text();
    precision = item["weapon_precision"].text();
    parry = item["weapon_parry"].text();
}

#include "moc_UAItemLayout.cpp"

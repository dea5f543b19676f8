/*
 * Ties each body area to its slot in the model and its part of the figure through pointers to
 * members, so one set of methods serves all the areas. A slot's text is parsed afresh whenever
 * worn is called, and dress copies the result into CharData.
 */
#include "com/models/BodyAreas.h"

#include "figure/AssetBase.h"

const std::array<BodyArea, 8> &BodyArea::all()
{
    using V = CharData::Values;
    // Each row must pair a slot with the part and rarity of the same area, as the code below
    // relies on that pairing alone.
    static const std::array<BodyArea, 8> areas{{
        {"head", "Head", &Model::currentHeadEQ, &V::helmet, &V::helmet_rarity},
        {"chest", "Chest", &Model::currentChestEQ, &V::torso, &V::torso_rarity},
        {"legs", "Legs", &Model::currentLegsEQ, &V::leg, &V::leg_rarity},
        {"feet", "Feet", &Model::currentFeetEQ, &V::feet, &V::feet_rarity},
        {"arms", "Arms", &Model::currentArmsEQ, &V::arm, &V::arm_rarity},
        {"hands", "Hands", &Model::currentHandsEQ, &V::gloves, &V::gloves_rarity},
        {"mainhand", "Main Hand", &Model::currentMainhandEQ, &V::mainHand, &V::mainHand_rarity},
        {"offhand", "Off Hand", &Model::currentOffhandEQ, &V::offHand, &V::offHand_rarity},
    }};
    return areas;
}

EquippedItemString BodyArea::wornOn(QStringView id)
{
    for (const BodyArea &area : all()) {
        if (area.id == id)
            return area.worn();
    }
    return EquippedItemString();
}

QString BodyArea::otherHand(QStringView id)
{
    return id == u"mainhand" ? "offhand" : id == u"offhand" ? "mainhand" : "";
}

EquippedItemString BodyArea::worn() const
{
    return EquippedItemString(Model::instance().*slot);
}

// Main-hand, "both" and "twohand" items count for either hand, but a shield only for the off hand.
// Any other area has to equal the id, so an "offhand" item is no choice for the main hand.
bool BodyArea::counts(QStringView itemArea) const
{
    if (itemArea == u"mainhand" || itemArea == u"both" || itemArea == u"twohand")
        return isHand(id);
    return itemArea == u"shield" ? id == u"offhand" : id == itemArea;
}

void BodyArea::dress() const
{
    // "comm" is left out on purpose of the lookup's fallback, which gives RARITY_COMMON for any
    // code not listed.
    static const QHash<QString, QString> rarities{{"unco", CharData::RARITY_UNCOMMON},
                                                  {"rare", CharData::RARITY_RARE},
                                                  {"epic", CharData::RARITY_EPIC}};
    const EquippedItemString item = worn();
    // An empty hand still needs a drawing, the open hand, where other areas show no armour. The
    // early return leaves the part's rarity as it was.
    if (!item.isEquipped()) {
        CharData::set(part, isHand(id) ? CharData::OPEN_HAND : CharData::NO_ARMOR);
        return;
    }
    CharData::set(part, AssetBase::baseName(item.img));
    CharData::set(partRarity, rarities.value(item.rarity, CharData::RARITY_COMMON));
}

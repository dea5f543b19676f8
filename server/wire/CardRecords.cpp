/*
 * Turns the cards that a gladiator owns into reply rows, and a worn card into a line of text. The
 * forge view and the shop view start from the same description and then add their own columns,
 * with figures worked out from the card together with the gladiator's copy of it. Both lists run
 * through one helper that is handed the function for a single row.
 */
#include "server/features/Cards.h"
#include "server/wire/Records.h"

namespace server {
namespace {

QString sectionOf(const Card &card)
{
    return card.isWeapon() ? "weapon" : "armor";
}

Record description(const Card &card)
{
    return {
        {"id", card.id},
        {"name", card.name},
        {"img", card.picture + ".png"},
        {"section", sectionOf(card)},
        {"area", card.area},
        {"type", card.type},
        {"rarity", rarityCode(card.rarity)},
    };
}

// Rows follow the order of the keys in `gladiator.cards`, so the forge and shop lists name the
// same cards in the same order.
Rows ownedRows(const Gladiator &gladiator, Record (*toRow)(const Card &, const OwnedCard &))
{
    return rowsOf(gladiator.cards.keys(),
                  [&](int id) { return toRow(content().card(id), gladiator.cards[id]); });
}

} // namespace

Record cardRecord(const Card &card, const OwnedCard &owned)
{
    const CardStats stats = statsOf(card, owned);
    Record record = description(card);
    // Inserting a whole record merges it, and a key already set by `description` would be
    // overwritten.
    record.insert(Record{
        {"spec", card.trait},
        {"rank", owned.rank},
        {"dups", QString("%1/%2").arg(owned.duplicates).arg(duplicatesNeeded(owned))},
        {"cardsNeeded", duplicatesNeeded(owned)},
        {"forges", QString("%1/%2").arg(owned.forges).arg(forgesPerRank)},
        {"stat1", card.isWeapon() ? stats.damage : stats.deflection},
        {"stat2", card.isWeapon() ? stats.precision : stats.protection},
        {"stat3", card.isWeapon() ? stats.parry : stats.weight},
        {"cost_rank", rankPrice(card, owned)},
    });
    // Each kind gets its columns on every card, weapon or armour; those that the card does not
    // offer are filled with zeros.
    for (const QString &kind : weaponForges + armourForges) {
        const bool offered = forgesOf(card).contains(kind);
        // Materials are looked up for offered kinds alone; the empty stock makes each `value`
        // below come out as 0.
        const Stock needs = offered ? forgeMaterials(card, kind) : Stock();
        record[kind + "Upg"] = offered ? forgeGain(card) : 0;
        record["cost_" + kind] = offered ? forgePrice(card, owned) : 0;
        // The inner parentheses build a QString first, as two plain C strings cannot be added.
        for (const char *material : {"bronze", "leather", "iron", "wood", "cloth", "rope"})
            record[material + ("_" + kind)] = needs.value(material);
    }
    return record;
}

Record shopRecord(const Card &card, const OwnedCard &owned)
{
    const CardStats stats = statsOf(card, owned);
    const Stats needs = shopNeeds(card);
    Record record = description(card);
    record.insert(Record{
        {"lvl", card.level},
        {"cost", shopPrice(card)},
        {"req_str", needs.strength},
        {"req_qck", needs.quickness},
        {"armor_protection", stats.protection},
        {"armor_deflection", stats.deflection},
        {"armor_weight", stats.weight},
        {"weapon_damage", stats.damage},
        {"weapon_precision", stats.precision},
        {"weapon_parry", stats.parry},
    });
    return record;
}

Rows cardRows(const Gladiator &gladiator)
{
    return ownedRows(gladiator, cardRecord);
}

Rows equipmentRows(const Gladiator &gladiator)
{
    return ownedRows(gladiator, shopRecord);
}

QString slotText(const Gladiator &gladiator, const QString &area)
{
    // An empty slot ends here, before its missing card id could be looked up.
    if (!gladiator.equipped.contains(area))
        return {};
    const Card &card = content().card(gladiator.equipped[area]);
    const CardStats stats = statsOf(card, gladiator.cards[card.id]);
    // Three figures in the order of stat1 to stat3 in `cardRecord`; the section in the same text
    // tells which set they are.
    const QString figures = card.isWeapon()
                                ? tuple(stats.damage, stats.precision, stats.parry)
                                : tuple(stats.deflection, stats.protection, stats.weight);
    return tuple(card.name, card.id, sectionOf(card), figures, card.picture + ".png",
                 rarityCode(card.rarity));
}

} // namespace server

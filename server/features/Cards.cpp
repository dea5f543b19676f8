/*
 * Works out what an owned card gives in a fight and what it costs to forge, rank up, buy or sell,
 * and handles copies and the areas they are worn in. Figures are computed afresh from the card,
 * its rank and its forges, with forgeGain behind the stats and gradeOf behind the prices.
 */
#include "server/features/Cards.h"

#include "com/models/rules/Trade.h"

#include <array>

namespace server {
namespace {

/// 1 for a common card, up to 4 for an epic one.
int gradeOf(const Card &card)
{
    return int(card.rarity) + 1;
}

void unequip(Gladiator &gladiator, int card)
{
    gladiator.equipped.remove(gladiator.equipped.key(card));
}

bool needsBothHands(const Card &card)
{
    return card.area == u"twohand";
}

} // namespace

CardStats statsOf(const Card &card, const OwnedCard &owned)
{
    const auto forged = [&](const char *kind) { return owned.forged[kind] * forgeGain(card); };
    // Rank raises the first stat alone: a rare weapon gains 2 a rank, so at rank 3 it has 4 more
    // damage.
    const double first = card.stats[0] + (owned.rank - 1) * forgeGain(card);
    if (card.isWeapon()) {
        return {.damage = first + forged("dmg"),
                .precision = card.stats[1] + forged("pre"),
                .parry = card.stats[2] + forged("par")};
    }
    return {.protection = first + forged("pro"),
            .deflection = card.stats[1] + forged("def"),
            .weight = card.stats[2]};
}

const QStringList &forgesOf(const Card &card)
{
    return card.isWeapon() ? weaponForges : armourForges;
}

double forgeGain(const Card &card)
{
    return (card.isWeapon() ? 1 : 0.5) * (card.rarity >= Rarity::Rare ? 2 : 1);
}

Amount forgePrice(const Card &card, const OwnedCard &owned)
{
    // Forges count on across ranks. Rank 2 with 1 forge makes 4 done, and a common card of level
    // 10 then costs 70 * 1 * 5 = 350.
    const Amount forgesDone = (owned.rank - 1) * forgesPerRank + owned.forges;
    return Amount(20 + 5 * card.level) * gradeOf(card) * (forgesDone + 1);
}

Stock forgeMaterials(const Card &card, const QString &kind)
{
    static const QMap<QString, QString> fittings{
        {"dmg", "iron"}, {"pre", "rope"}, {"par", "leather"}, {"pro", "cloth"}, {"def", "wood"}};
    // The same at every rank: the forge panel does not read them again after a rank-up.
    Stock needs{{card.material, 1 + gradeOf(card) + card.level / 5}};
    // Adds to the entry, since the fitting may be the card's own material: an iron card of grade 2
    // and level 10 needs 5 + 2 = 7 iron for `dmg`.
    needs[fittings[kind]] += gradeOf(card);
    return needs;
}

Amount rankPrice(const Card &card, const OwnedCard &owned)
{
    return Amount(100 + 20 * card.level) * gradeOf(card) * owned.rank;
}

int duplicatesNeeded(const OwnedCard &owned)
{
    return owned.rank + 1;
}

Amount shopPrice(const Card &card)
{
    constexpr std::array<Amount, 4> byRarity{60, 1000, 2500, 7500};
    return byRarity.at(int(card.rarity)) + Amount(10) * card.level * card.level * gradeOf(card);
}

Amount salePrice(const Card &card)
{
    return Amount(rules::salePrice(double(shopPrice(card)), rarityCode(card.rarity)));
}

Stats shopNeeds(const Card &card)
{
    const bool isLight = card.trait == u"swift" || card.trait == u"marksman";
    const Amount need = card.level * 3 / 2;
    return isLight ? Stats{.quickness = need} : Stats{.strength = need};
}

void addCopies(Gladiator &gladiator, int card, int copies)
{
    // Asked before the next line, where operator[] creates the entry. Three copies of a new card
    // add 2 duplicates, and of an owned one 3.
    const bool isNew = !gladiator.cards.contains(card);
    gladiator.cards[card].duplicates += isNew ? copies - 1 : copies;
}

void removeCopy(Gladiator &gladiator, int card)
{
    require(gladiator.cards.contains(card), "You do not own that item.");
    if (gladiator.cards[card].duplicates > 0) {
        --gladiator.cards[card].duplicates;
    } else {
        gladiator.cards.remove(card);
        unequip(gladiator, card);
    }
}

bool fits(const Card &card, const QString &area)
{
    const bool isHeld = card.isWeapon() || card.area == u"shield";
    return isHeld ? area == u"mainhand" || area == u"offhand" : area == card.area;
}

void equip(Gladiator &gladiator, const Card &card, const QString &area)
{
    // Comes first, so that a card moved between hands is not worn twice.
    unequip(gladiator, card.id);
    const int held = gladiator.equipped.value("mainhand");
    if (area == u"offhand" && held != 0 && needsBothHands(content().card(held)))
        unequip(gladiator, held);
    // A two-handed card goes to the main hand even when the off hand was asked for, and empties
    // the off hand.
    if (needsBothHands(card))
        gladiator.equipped.remove("offhand");
    gladiator.equipped[needsBothHands(card) ? "mainhand" : area] = card.id;
}

} // namespace server

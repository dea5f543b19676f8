/*
 * Draws cards from chests and maps and lets the latest find be sold back or exchanged. Draws of
 * cards go through drawCard, which picks near the gladiator's level, and then through keep, which
 * adds the copies and remembers the find in lastFind. giveBack takes that memory away again, so a
 * find can be returned once. Replies are built after the change, because collection reads the
 * gladiator's cards as they then stand.
 */
#include "server/features/Treasure.h"

#include "com/models/rules/Trade.h"
#include "server/features/Cards.h"
#include "server/features/Growth.h"
#include "server/features/Settings.h"
#include "server/wire/Procedure.h"
#include "server/wire/Records.h"

namespace server {
namespace {

// Rolled anew for every step up in rarity, so one chest may climb several steps.
constexpr double upgradeChance = 25;
/// Finds keep near the gladiator's level, so that duplicates turn up and gear stays in step.
constexpr int levelsAhead = 3;
constexpr int levelsBehind = 10;
// With fewer cards than this in range, drawCard widens the range, so that the draw keeps some
// variety.
constexpr qsizetype fewestChoices = 4;
constexpr std::array finestFirst{Rarity::Epic, Rarity::Rare, Rarity::Uncommon, Rarity::Common};

// Picks among the wanted cards nearest to the level. At level 20, cards of level 10 to 23 have
// distance 0, while levels 8 and 25 both have distance 2. Each round adds the cards at exactly one
// distance, so none is listed twice, until there are enough. The content must hold at least
// fewestChoices cards that pass the test, since nothing else ends the loop.
template <class Test>
int drawCard(Dice &dice, int level, Test wanted)
{
    const auto distance = [level](const Card &card) {
        return std::max({0, card.level - level - levelsAhead, level - levelsBehind - card.level});
    };
    QList<int> choices;
    for (int slack = 0; choices.size() < fewestChoices; ++slack) {
        for (const Card &card : content().cards) {
            if (wanted(card) && distance(card) == slack)
                choices.append(card.id);
        }
    }
    return dice.pick(choices);
}

// A new find replaces the one before, which can then no longer be sold back or exchanged.
Find keep(Gladiator &gladiator, const Find &find)
{
    addCopies(gladiator, find.card, find.copies);
    gladiator.lastFind = find;
    return find;
}

/// A chest holds a card of its own rarity, or with luck a finer one.
Find openChest(Dice &dice, Gladiator &gladiator, Rarity rarity)
{
    while (rarity != Rarity::Epic && dice.chance(upgradeChance))
        rarity = Rarity(int(rarity) + 1);
    const int card = drawCard(dice, levelOf(gladiator),
                              [rarity](const Card &other) { return other.rarity == rarity; });
    // Finer cards come in fewer copies: the limit drops by one with each step of rarity but never
    // below 1.
    const int mostCopies = std::max(1, 3 - int(rarity));
    return keep(gladiator, {card, int(dice.between(1, mostCopies))});
}

Record collection(const Gladiator &gladiator)
{
    return {{"ITEMS", cardRows(gladiator)}, {"MYEQ", equipmentRows(gladiator)}};
}

Record reveal(const Gladiator &gladiator, const Find &find)
{
    Record item = shopRecord(content().card(find.card));
    item["amt"] = find.copies;
    Record blocks = collection(gladiator);
    blocks["ITEM"] = item;
    return blocks;
}

// Yellow maps yield tokens and leave lastFind alone. The others yield one epic card: a weapon for
// purple and red, some other piece for the remaining colours.
Record unearth(Dice &dice, Gladiator &gladiator, const QString &colour)
{
    if (colour == u"yellow") {
        const Amount tokens = dice.between(40, 80);
        gladiator.tokens += tokens;
        return {{"ITEM", Record{{"type", "tokens"}, {"amount", tokens}, {"rarity", "epic"}}}};
    }
    const bool weapon = colour == u"purple" || colour == u"red";
    const int card = drawCard(dice, levelOf(gladiator), [weapon](const Card &other) {
        return other.rarity == Rarity::Epic && other.isWeapon() == weapon;
    });
    return reveal(gladiator, keep(gladiator, {card, 1}));
}

// Trades map pieces of one colour and some coins for a chance at a treasure. The more different
// pieces are held, the further along the conscriptions table the price and chance are read.
Record conscript(Call &call, Gladiator &gladiator, const QString &colour)
{
    const auto status = [](const char *word) {
        return Record{{"CONSCRIPT", Record{{"status", word}}}};
    };
    int pieces = 0;
    // Takes at most one of each piece number. Holding pieces 1, 1 and 3 uses two, reads the second
    // table entry and leaves a 1 behind.
    for (int piece = 1; piece <= piecesPerMap; ++piece)
        pieces += gladiator.fragments.removeOne(mapPiece(colour, piece)) ? 1 : 0;
    if (pieces == 0)
        refuseWith(status("NOMAPS"));
    const auto [price, chance] = settings::conscriptions.at(pieces - 1);
    if (gladiator.coins < price)
        refuseWith(status("POOR"));
    gladiator.coins -= price;
    // A failed try is still an accepted call: the pieces and the coins are spent.
    if (!call.dice.chance(chance))
        return accepted(call, gladiator, status("CHANCEFAILED"));

    Record blocks = unearth(call.dice, gladiator, colour);
    blocks.insert(status("OK"));
    return accepted(call, gladiator, blocks);
}

// Removes all copies of the last find and returns it. The exchange empties lastFind, and with
// nothing there the default Find has 0 copies and is refused, so the same find cannot be returned
// twice.
Find giveBack(Gladiator &gladiator, const QString &id)
{
    const Find find = std::exchange(gladiator.lastFind, std::nullopt).value_or(Find());
    require(find.copies > 0 && find.card == id.toInt(), "Only a fresh find can be given back.");
    for (int copy = 0; copy < find.copies; ++copy)
        removeCopy(gladiator, find.card);
    return find;
}

Record sellBack(Call &call, Gladiator &gladiator, const QString &id)
{
    const Find find = giveBack(gladiator, id);
    gladiator.coins += find.copies * salePrice(content().card(find.card));
    return accepted(call, gladiator, collection(gladiator));
}

Record exchange(Call &call, Gladiator &gladiator, const QString &id)
{
    const Find find = giveBack(gladiator, id);
    require(!find.exchanged, "The gods will exchange a gift only once.");
    const int card = drawCard(call.dice, levelOf(gladiator), [&](const Card &other) {
        return other.rarity == content().card(find.card).rarity && other.id != find.card;
    });
    // Marked as exchanged, the new find fails the check above if it is offered again, but sellBack
    // will still take it. The number of copies carries over.
    return accepted(call, gladiator, reveal(gladiator, keep(gladiator, {card, find.copies, true})));
}

} // namespace

Record openOneChest(Call &call, Gladiator &gladiator)
{
    for (const Rarity rarity : finestFirst) {
        if (gladiator.chests.value(rarity) > 0) {
            --gladiator.chests[rarity];
            return reveal(gladiator, openChest(call.dice, gladiator, rarity));
        }
    }
    payTokens(gladiator, rules::chestPrice);
    return reveal(gladiator, openChest(call.dice, gladiator, Rarity::Rare));
}

// Opens all chests at once and never buys one. The reply counts copies by the rarity of the card
// drawn, which may be finer than the chest's. Only the last card drawn stays in lastFind.
Record openAllChests(Call &call, Gladiator &gladiator)
{
    QMap<Rarity, Amount> found;
    for (const Rarity rarity : finestFirst) {
        // take removes the entry and hands over its count, so the chests are gone from the
        // gladiator before the first is opened.
        for (Amount left = gladiator.chests.take(rarity); left > 0; --left) {
            const Find find = openChest(call.dice, gladiator, rarity);
            found[content().card(find.card).rarity] += find.copies;
        }
    }
    require(!found.isEmpty(), "You have no chests to open.");

    Record blocks = collection(gladiator);
    for (const Rarity rarity : finestFirst)
        blocks[rarityCode(rarity).toUpper() + " FOUND"] = found.value(rarity);
    return blocks;
}

Procedures treasureProcedures()
{
    return {
        {"conscript", conscript, Nonce::Last},
        {"sellBack", sellBack, Nonce::Last},
        {"exchangeItem", exchange, Nonce::Last},
    };
}

} // namespace server

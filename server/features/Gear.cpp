/*
 * Handles the requests that change or list a gladiator's cards: forging, equipping, buying and
 * selling. gearProcedures binds each handler to its request name. The handlers take ids as text,
 * look the card up in the content and answer with the gladiator's fresh state. Forging runs in a
 * cycle on the owned card: forgeStat adds forges until the rank is full, and rankUp then uses up
 * duplicates and starts the count again.
 */
#include "server/features/Cards.h"
#include "server/features/Growth.h"
#include "server/wire/Procedure.h"
#include "server/wire/Records.h"

namespace server {
namespace {

// Relies on refuseUpdate not coming back, as the price is taken right after the check.
void payForge(Gladiator &gladiator, Amount price)
{
    if (gladiator.coins < price)
        refuseUpdate("You do not have enough coin.");
    gladiator.coins -= price;
}

void rankUp(Gladiator &gladiator, const Card &card, OwnedCard &owned)
{
    // The reverse of the check in forgeStat, so at any moment a card can either be forged or
    // raised in rank, not both.
    if (owned.forges < forgesPerRank)
        refuseUpdate("This card still has forges left at its rank.");
    if (owned.duplicates < duplicatesNeeded(owned))
        refuseUpdate("You need more duplicates of this card.");
    // The price and the duplicates are worked out from the card as it stands, so both must be
    // settled before the rank goes up.
    payForge(gladiator, rankPrice(card, owned));
    owned.duplicates -= duplicatesNeeded(owned);
    owned.forges = 0;
    ++owned.rank;
}

void forgeStat(Gladiator &gladiator, const Card &card, OwnedCard &owned, const QString &kind)
{
    // Also keeps made-up kinds from the request out of the forged map.
    if (!forgesOf(card).contains(kind))
        refuseUpdate("This card cannot be forged in that way.");
    if (owned.forges >= forgesPerRank)
        refuseUpdate("This card must rise in rank first.");
    payForge(gladiator, forgePrice(card, owned));
    if (!takeMaterials(gladiator.materials, forgeMaterials(card, kind)))
        refuseUpdate("You do not have the materials.");
    // The count per kind lasts through a rise in rank, while the count of forges is set back to 0
    // by rankUp.
    ++owned.forged[kind];
    ++owned.forges;
}

Record forge(Call &call, Gladiator &gladiator, const QString &id, const QString &kind)
{
    // Must come before the lookup below, where operator[] would add a card that is not owned. Text
    // that is not a number reads as id 0.
    if (!gladiator.cards.contains(id.toInt()))
        refuseUpdate("You do not own that card.");
    const Card &card = content().card(id.toInt());
    OwnedCard &owned = gladiator.cards[card.id];
    if (kind == u"rank")
        rankUp(gladiator, card, owned);
    else
        forgeStat(gladiator, card, owned, kind);

    // Built after the change, so that the answer shows the new rank and forges.
    Record item = cardRecord(card, owned);
    item["stat"] = kind;
    return accepted(call, gladiator, {{"ITEM", item}, {"ITEMS", cardRows(gladiator)}});
}

Record equipItem(Call &call, Gladiator &gladiator, const QString &id, const QString &area)
{
    require(gladiator.cards.contains(id.toInt()), "You do not own that item.");
    const Card &card = content().card(id.toInt());
    require(fits(card, area), "That item cannot be worn there.");
    equip(gladiator, card, area);
    return accepted(call, gladiator, {{"CALL", Record{{"name", "equipItem"}}}});
}

/// With a name, what that gladiator owns; without, what the shop sells at the level.
Rows listEquipment(Call &call, Amount level, const QString &name)
{
    // A name that matches no gladiator also ends up at the shop list.
    if (const Gladiator *owner = call.world.gladiators.find(name))
        return equipmentRows(*owner);
    Rows rows;
    for (const Card &card : content().cards) {
        if (card.level <= level)
            rows.append(shopRecord(card));
    }
    return rows;
}

Record buy(Call &call, Gladiator &gladiator, const QString &id, Amount price, bool /*tutorial*/)
{
    const Card *card = findBy(content().cards, &Card::id, id.toInt());
    // The request names the price that the player was shown, and it has to equal the current one.
    // The level counts by experience, so a gladiator can buy for a level whose gains are not yet
    // handed out.
    require(card && card->level <= levelOf(gladiator) && price == shopPrice(*card),
            "The armory makes no such offer.");
    // Strength and quickness are the two needs that are checked.
    const Stats needs = shopNeeds(*card);
    require(gladiator.stats.strength >= needs.strength
                && gladiator.stats.quickness >= needs.quickness,
            "You must train before you can use that item.");
    payCoins(gladiator, price);
    addCopies(gladiator, card->id, 1);
    return accepted(call, gladiator, {{"MYEQ", equipmentRows(gladiator)}});
}

Record sell(Call &call, Gladiator &gladiator, const QString &id)
{
    removeCopy(gladiator, id.toInt());
    // The price comes from the content, as the request names just the card.
    gladiator.coins += salePrice(content().card(id.toInt()));
    return accepted(call, gladiator, {{"MYEQ", equipmentRows(gladiator)}});
}

} // namespace

Procedures gearProcedures()
{
    // The entries that move coins, materials or copies carry Nonce::Last. Equipping and listing do
    // not.
    return {
        {"forgeItem", forge, Nonce::Last}, {"forgeEquipItem", equipItem},
        {"getEquipment_3", listEquipment}, {"buyItem", buy, Nonce::Last},
        {"sellItem", sell, Nonce::Last},
    };
}

} // namespace server

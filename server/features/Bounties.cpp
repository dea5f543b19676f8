/*
 * Keeps the list of prices on gladiators' heads. The stake leaves the payer when a bounty is
 * listed and waits in the realm's record, while the target's name joins the payer's marks.
 * takeBounty undoes that listing, and either the caller hands the returned stake to the hunter or
 * the payer gets it back here. One target carries at most one bounty, so the target's name serves
 * as the key throughout.
 */
#include "server/features/Bounties.h"

#include "com/models/rules/Fights.h"
#include "server/features/Boards.h"
#include "server/features/Settings.h"
#include "server/wire/Procedure.h"
#include "server/wire/Records.h"

namespace server {
namespace {

Rows listBounties(Call &call)
{
    return rowsOf(call.world.realm().bounties, [&](const Bounty &bounty) {
        // A listed target has to stay in the world for as long as his bounty does.
        const Gladiator &target = *call.world.gladiators.find(bounty.target);
        return Record{
            {"name", target.name},
            {"title", target.title},
            {"ludus", target.ludus},
            {"ludus_banner", crestOf(call.world, target)},
            {"level", target.level},
            {"clss", target.gladiatorClass},
            {"avatar", target.avatar},
            {"gender", target.gender},
            {"hidden", bounty.hidden ? "true" : "false"},
            {"payee", bounty.hidden ? hiddenSender : bounty.payer},
            {"coins", bounty.coins},
            {"tokens", bounty.tokens},
        };
    });
}

Record addBounty(Call &call, const QString &name, Gladiator &payer, Amount tokens, Amount coins,
                 bool hidden)
{
    const Gladiator *target = call.world.gladiators.find(name);
    require(target && target != &payer, "You cannot put a price on that head.");
    require(coins + tokens > 0 && coins % rules::bountyCoinStep == 0
                && tokens % rules::bountyTokenStep == 0,
            "No hunter would stir for such a sum.");
    if (findBy(call.world.realm().bounties, &Bounty::target, target->name))
        refuseUpdate("ALREADYBOUNTY");
    // Hiding the payer costs tokens on top of the stake. The bounty below records `tokens`, not
    // this sum, so a refund does not give the fee back.
    const Amount tokenPrice = tokens + (hidden ? settings::hiddenBountyPrice : 0);
    if (payer.coins < coins || payer.tokens < tokenPrice)
        refuseUpdate("NOFUNDS");
    require(payer.marks.size() < rules::mostMarks, "You have marked enough gladiators already.");

    payer.coins -= coins;
    payer.tokens -= tokenPrice;
    payer.marks.append(target->name);
    call.world.editRealm().bounties.prepend(
        {target->name, payer.name, coins, tokens, hidden, call.now});
    const QString sender = hidden ? hiddenSender : payer.name;
    notify(call, call.world.gladiators.edit(target->name),
           {.sender = sender,
            .category = "mark",
            .html = "<b>" + sender + "</b> has put a price on your head."});
    return accepted(call, payer);
}

} // namespace

std::optional<Bounty> takeBounty(Call &call, const QString &target, const QString &hunter)
{
    const Bounty *listed = findBy(call.world.realm().bounties, &Bounty::target, target);
    if (!listed)
        return {};
    // A copy, because the removal below takes away the entry that `listed` points to.
    const Bounty bounty = *listed;
    call.world.editRealm().bounties.removeIf(
        [&](const Bounty &other) { return other.target == bounty.target; });
    // With the payer gone there is nobody to refund or tell, but the hunter can still be paid from
    // the returned bounty.
    if (!call.world.gladiators.find(bounty.payer))
        return bounty;

    // Dropping the mark frees a place under the limit that addBounty checks.
    Gladiator &payer = call.world.gladiators.edit(bounty.payer);
    payer.marks.removeAll(bounty.target);
    if (hunter.isEmpty()) {
        payer.coins += bounty.coins;
        payer.tokens += bounty.tokens;
    }
    const QString news = hunter.isEmpty() ? "Your stake came back from the bounty on "
                                          : hunter + " has collected your bounty on ";
    notify(call, payer, {.category = "good", .html = news + bounty.target + u'.'});
    return bounty;
}

Procedures bountyProcedures()
{
    return {
        {"getBounty", listBounties},
        {"addBounty", addBounty, Nonce::Last},
    };
}

} // namespace server

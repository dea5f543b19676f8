/*
 * Plays the part of the rival gladiators whenever letRivalsAct is called, by making up for the
 * time since they last acted. Requests to ludi led by rivals are answered on each call. The rest
 * waits for a full hour to pass: bouts that raise fame, fresh bounties, and recruits for the ludi
 * that players lead. Ludi are changed through admit, askToJoin and answerRequest, so the room and
 * the applicant's freedom are checked here first.
 */
#include "server/features/Rivals.h"

#include "com/models/rules/Fights.h"
#include "server/features/Bounties.h"
#include "server/features/Ludi.h"

namespace server {
namespace {

constexpr Seconds timeToAnswer = minute;
constexpr Seconds bountyLife = 3 * day;
constexpr qsizetype bountiesPosted = 8;
constexpr int boutsPerHour = 3;
constexpr Amount mostHoursMadeUp = 24;

// Relies on a ludus always having a lanista who exists; leaveLudus names a successor or removes
// the ludus.
bool isRivalLed(const World &world, const Ludus &ludus)
{
    return world.gladiators.find(ludus.lanista)->rival;
}

void answerRequests(Call &call, const Ludus &ludus)
{
    // Goes through a copy of the board, as answering changes the posts and may announce new ones.
    // An applicant who has since vanished or joined a ludus is turned away, not left waiting.
    for (const Post &post : QList(ludus.board)) {
        if (post.category != u"request" || call.now - post.time < timeToAnswer)
            continue;
        const Gladiator *applicant = call.world.gladiators.find(post.sender);
        answerRequest(call, call.world.ludi.edit(ludus.name), post.id,
                      applicant && applicant->ludus.isEmpty() && !isFull(ludus));
    }
}

/// A rival without a ludus knocks at a player's, leaving half its places to other players.
void sendRecruit(Call &call, const Ludus &ludus)
{
    const auto isFree = [&](const Gladiator &other) {
        return other.rival && other.ludus.isEmpty() && !hasAsked(ludus, other.name);
    };
    const QList<const Gladiator *> free = call.world.gladiators.where(isFree);
    // Counts waiting requests from anyone, as each may become a member. With room for 10 the limit
    // is 5, so three members and two requests are enough to send nobody.
    const qsizetype waiting = std::ranges::count(ludus.board, QString("request"), &Post::category);
    if (free.isEmpty() || ludus.recruitment == Ludus::Closed
        || ludus.members.size() + waiting >= capacityOf(ludus) / 2)
        return;
    Gladiator &recruit = call.world.gladiators.edit(call.dice.pick(free)->name);
    if (ludus.recruitment == Ludus::Open)
        admit(call, call.world.ludi.edit(ludus.name), recruit);
    else
        askToJoin(call, call.world.ludi.edit(ludus.name), recruit);
}

void renewBounties(Call &call, const QList<const Gladiator *> &rivals)
{
    for (const Bounty &bounty : QList(call.world.realm().bounties)) {
        if (call.now - bounty.placed >= bountyLife)
            takeBounty(call, bounty.target);
    }
    QList<Bounty> &bounties = call.world.editRealm().bounties;
    // A draw that hits the same rival twice, or someone who already has a bounty, is simply
    // repeated. The loop therefore ends only if there are enough rivals to fill eight bounties
    // with different targets.
    while (bounties.size() < bountiesPosted) {
        const Gladiator *target = call.dice.pick(rivals);
        const Gladiator *payer = call.dice.pick(rivals);
        if (target == payer || findBy(bounties, &Bounty::target, target->name))
            continue;
        // The coins rise by one step for each 8 full levels: one step at level 7, three at level
        // 20.
        bounties.prepend({
            .target = target->name,
            .payer = payer->name,
            .coins = Amount(rules::bountyCoinStep) * (1 + target->level / 8),
            .tokens = call.dice.chance(30) ? rules::bountyTokenStep : 0,
            .hidden = call.dice.chance(25),
            .placed = call.now,
        });
    }
}

} // namespace

void letRivalsAct(Call &call)
{
    World &world = call.world;
    for (const Ludus *ludus : world.ludi.all()) {
        if (isRivalLed(world, *ludus))
            answerRequests(call, *ludus);
    }

    // Only full hours count. After 59 minutes this is 0 and the clock below is left alone, so the
    // time keeps adding up. After 100 hours it is 24.
    const Amount hours =
        std::min((call.now - world.realm().rivalsLastActed) / hour, mostHoursMadeUp);
    if (hours <= 0)
        return;
    world.editRealm().rivalsLastActed = call.now;

    const QList<const Gladiator *> rivals =
        world.gladiators.where([](const Gladiator &gladiator) { return gladiator.rival; });
    // The bouts are shared among the rivals, three an hour in total, so at most 72 in one call. A
    // win at level 16 brings 16 * 16 / 8 + 16 = 48 fame.
    for (Amount bout = 0; bout < hours * boutsPerHour; ++bout) {
        Gladiator &rival = world.gladiators.edit(call.dice.pick(rivals)->name);
        rival.fame += rival.level * rival.level / 8 + rival.level;
        ++rival.tally.fights;
        ++rival.tally.wins;
        ++rival.tally.duelsWon;
    }
    renewBounties(call, rivals);
    // Sends at most one recruit to a ludus each time, however many hours were made up.
    for (const Ludus *ludus : world.ludi.all()) {
        if (!isRivalLed(world, *ludus))
            sendRecruit(call, *ludus);
    }
}

} // namespace server

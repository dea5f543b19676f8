/*
 * Creates gladiators, hands out what levels bring and catches up on what time has done. Time is
 * not ticked: pools and income each keep the moment they were last counted from, and settle works
 * out the whole intervals passed since then. Experience and level are separate, as levelOf follows
 * the experience while raiseToLevel moves the stored level and pays its gains. effectsOn adds up
 * the bonuses from skills, followers and ludus without changing anything.
 */
#include "server/features/Growth.h"

#include "com/models/rules/Training.h"

#include <numeric>

namespace server {
namespace {

constexpr int statPointsPerLevel = 3;
constexpr int vigorPerLevel = 5;
constexpr int theatreShowsPerDay = 5;

namespace starter {
// Card ids. enrol gives one of each and equips the gladius and the sandals.
constexpr int leatherArmor = 1;
constexpr int leatherCap = 2;
constexpr int sandals = 3;
constexpr int brokenShield = 54;
constexpr int woodenGladius = 82;
constexpr int woodenSpear = 83;
} // namespace starter

// Runs once at enrolment and once per level, so a gladiator of level 10 has had these gains eleven
// times.
void addClassGains(Gladiator &gladiator)
{
    const rules::ClassGains gains = rules::classGains(gladiator.gladiatorClass);
    gladiator.stats.strength += gains.strength;
    gladiator.stats.quickness += gains.quickness;
    gladiator.stats.fortitude += gains.fortitude;
}

/// Counts the intervals that have ended, and moves `since` past them.
Amount takeIntervals(Seconds &since, double interval, Seconds now)
{
    since = std::min(since, now); // The clock may have been set back.
    // Only whole intervals count, and the rest stays for next time. With an interval of 60 and 150
    // seconds passed, this returns 2 and moves the mark by 120, leaving 30. The interval divides,
    // so it must not come out as zero.
    const Amount count = (now - since) / Seconds(interval);
    since += count * Seconds(interval);
    return count;
}

void regenerate(Pool &pool, double interval, Seconds now)
{
    pool.value = std::min(pool.max, pool.value + takeIntervals(pool.since, interval, now));
    // A full pool saves up no waiting time, so the wait for the next point starts at the last
    // settling that found it full.
    if (pool.value == pool.max)
        pool.since = now;
}

Amount countOf(const Gladiator &gladiator, Deed deed)
{
    const QMap<int, Amount> &slain = gladiator.pitFightersSlain;
    switch (deed) {
    case Deed::Levels:
        return gladiator.level;
    case Deed::Tasks:
        return gladiator.tally.tasks;
    case Deed::Duels:
        return gladiator.tally.duelsWon;
    case Deed::Kills:
        return gladiator.tally.kills;
    case Deed::PitFighters:
        // The start value is an Amount so that the sum is kept in that type and not in int.
        return std::accumulate(slain.begin(), slain.end(), Amount(0));
    }
    return 0;
}

} // namespace

Gladiator &enrol(Call &call, const QString &name, const QString &gladiatorClass)
{
    // Raising the counter as the id is taken keeps ids unique and in order of enrolment.
    Gladiator gladiator{
        .id = ++call.world.editRealm().lastGladiatorId,
        .name = name,
        .gladiatorClass = gladiatorClass,
        .gender = gladiatorClass == u"Amazon" ? "f" : "m",
        .vigor = {100, 100},
        .willpower = {20, 20},
        .endurance = {3, 3},
        .coins = 100,
        .tokens = 20,
        .materials = {{"wood", 6}, {"leather", 6}, {"iron", 4}, {"cloth", 4}, {"rope", 4}},
    };
    addClassGains(gladiator);
    using namespace starter;
    for (const int id :
         {leatherArmor, leatherCap, sandals, brokenShield, woodenGladius, woodenSpear})
        gladiator.cards[id] = {};
    gladiator.equipped = {{"mainhand", woodenGladius}, {"feet", sandals}};
    // The pools are full and there are no followers yet, so this starts their clocks at the
    // present time.
    settle(call, gladiator);
    // The local gladiator is moved away here, so callers must make further changes through the
    // returned reference.
    return call.world.gladiators.put(std::move(gladiator));
}

int levelOf(const Gladiator &gladiator)
{
    return rules::levelCurve(double(gladiator.experience)).level;
}

Amount experienceBand(int level)
{
    // Steps from threshold to threshold until the curve reaches the level, then reads the width of
    // that step. A level at or below the first gives the first band.
    rules::Level curve = rules::levelCurve(0);
    while (curve.level < level)
        curve = rules::levelCurve(curve.nextThreshold);
    return Amount(curve.band);
}

void raiseToLevel(Gladiator &gladiator, int level)
{
    // Each pass lifts the experience exactly to the next threshold. Experience that is already
    // enough stays as it is.
    while (levelOf(gladiator) < level)
        gladiator.experience =
            Amount(rules::levelCurve(double(gladiator.experience)).nextThreshold);

    // Goes level by level so that none is skipped. From 3 to 6 this gives 9 stat points, 3 skill
    // points, 15 more vigor, two common chests and, for level 5, a rare one. A level already
    // reached gives nothing again.
    while (gladiator.level < level) {
        ++gladiator.level;
        addClassGains(gladiator);
        gladiator.statPoints += statPointsPerLevel;
        ++gladiator.skillPoints;
        ++gladiator.chests[gladiator.level % 5 == 0 ? Rarity::Rare : Rarity::Common];
        gladiator.vigor.max += vigorPerLevel;
        // Must follow the raised maximum, or the new vigor would be missing.
        gladiator.vigor.fill();
        gladiator.willpower.fill();
        gladiator.endurance.fill();
    }
    awardTitles(gladiator);
}

void awardTitles(Gladiator &gladiator)
{
    for (const Title &title : content().titles) {
        // Titles already held are passed over, so repeated calls do not undo the player's choice
        // of title. If several are new, the last in content order is the one shown.
        if (countOf(gladiator, title.deed) >= title.count
            && !gladiator.titles.contains(title.name)) {
            gladiator.titles.append(title.name);
            gladiator.title = title.name;
        }
    }
}

rules::Intervals intervalsOf(const Gladiator &gladiator)
{
    // The gladiator is const, so a skill that was never learned reads as 0 and is not added to the
    // map.
    return rules::intervals(gladiator.gladiatorClass, gladiator.skills["sk_athletic"],
                            gladiator.skills["sk_spirit"]);
}

Amount baseIncome(const Gladiator &gladiator)
{
    Amount income = 0;
    for (const Follower &follower : content().followers)
        income += follower.payout * gladiator.followers[follower.id];
    return income;
}

// Passed time is paid at the rates that hold now. Call this before changing skills or followers,
// or the new rates would apply to the time before the change.
void settle(const Call &call, Gladiator &gladiator)
{
    const rules::Intervals intervals = intervalsOf(gladiator);
    regenerate(gladiator.vigor, intervals.vigor, call.now);
    regenerate(gladiator.willpower, intervals.willpower, call.now);
    regenerate(gladiator.endurance, intervals.endurance, call.now);

    const auto income =
        Amount(rules::income(double(baseIncome(gladiator)), gladiator.skills.value("sk_income"),
                             gladiator.skills.value("sk_altruist")));
    // Without income the clock moves along, so the first follower is not paid for the time before
    // the hiring.
    if (income == 0)
        gladiator.incomeSince = call.now;
    gladiator.coins += income * takeIntervals(gladiator.incomeSince, intervals.income, call.now);

    // A pit fight still open at its end time counts as lost.
    if (gladiator.pitFight && gladiator.pitFight->ends <= call.now) {
        gladiator.pitFight.reset();
        ++gladiator.tally.losses;
    }
    // Sets the number of shows instead of adding to it, so unused shows do not carry over to the
    // next day.
    if (!gladiator.rival && gladiator.account.theatreDay < call.today()) {
        gladiator.account.theatreDay = call.today();
        gladiator.account.theatreShows = theatreShowsPerDay;
    }
}

// Works on its own copy, for callers that need current figures without changing the world.
Gladiator settled(const Call &call, Gladiator gladiator)
{
    settle(call, gladiator);
    return gladiator;
}

Effects effectsOn(const World &world, const Gladiator &gladiator)
{
    Effects total;
    // Effects grow in proportion: skill level, number of followers or building level is the
    // factor.
    const auto add = [&total](const Effects &effects, double times) {
        for (const auto &[effect, amount] : effects.asKeyValueRange())
            total[effect] += amount * times;
    };
    for (const Skill &skill : content().skills)
        add(skill.effects, gladiator.skills[skill.uid]);
    for (const Follower &follower : content().followers)
        add(follower.effects, double(gladiator.followers[follower.id]));

    // Without a ludus nothing is found, and the total stays at skills and followers.
    if (const Ludus *ludus = world.ludi.find(gladiator.ludus)) {
        const LudusContent &ludi = content().ludus;
        for (const Building &building : ludi.buildings)
            add(building.effects, ludus->buildings[building.id]);
        // value() gives a default perk if the stored index is outside the list. Perk strength
        // follows the level of the main hall.
        for (const Perk &perk : {ludi.offensivePerks.value(ludus->offensivePerk),
                                 ludi.defensivePerks.value(ludus->defensivePerk)})
            total[perk.effect] += perk.strength(ludus->hallLevel());
    }
    return total;
}

} // namespace server

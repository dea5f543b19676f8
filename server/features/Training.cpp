/*
 * Handles the gladiator's growth: timers, levels, stat and skill points, followers, titles and the
 * baths. The client's figures are treated as claims and compared with the server's own state
 * before anything is changed. Stat training goes through train in both directions, so that a reset
 * undoes exactly what the training map has recorded. Skill points are instead reckoned afresh from
 * the skills map, and followers are looked up in the shared content. trainingProcedures ties the
 * handlers to their request names.
 */
#include "com/models/rules/Training.h"

#include "com/models/rules/Trade.h"
#include "server/features/Growth.h"
#include "server/wire/Procedure.h"
#include "server/wire/Records.h"

#include <numeric>

namespace server {
namespace {

using Steps = QMap<QString, Amount>;

// The kind only selects what happens beyond the normal reply: "regainEndurance" adds a point, up
// to the maximum, and "all" adds the arena's opponents. The other known timers just get the
// current state back.
Record checkStats(Call &call, Gladiator &gladiator, double /*clientTime*/, const QString &kind)
{
    static const QStringList timers{"all", "endurance", "willpower", "vigor", "income", "pits"};
    // Every timer has been settled by now, by the server's own clock.
    if (kind == u"regainEndurance")
        gladiator.endurance.value =
            std::min(gladiator.endurance.value + 1, gladiator.endurance.max);
    else
        require(timers.contains(kind), "There is no such timer.");

    Record blocks;
    if (kind == u"all")
        blocks["ARENA"] = opponentRows(call, levelOf(gladiator), gladiator.marks);
    return accepted(call, gladiator, blocks);
}

// The client's level and experience may lag behind the server's but not exceed them. The gladiator
// is then raised to the level the server reckons, not to the one claimed.
Record levelUp(Call &call, Gladiator &gladiator, double level, double experience)
{
    if (!wholeAmount(level) || !wholeAmount(experience) || level > levelOf(gladiator)
        || experience > double(gladiator.experience))
        refuseUpdate("NOTEARNED");
    raiseToLevel(gladiator, levelOf(gladiator));
    return accepted(call, gladiator, catalogues(call, gladiator));
}

// Each step costs one point except endurance, which costs pointsPerEnduranceStep. The sum already
// counts it once, hence the minus one: at a price of p, two strength steps and one endurance step
// cost 3 + (p - 1) = p + 2. A stat absent from the map counts as zero.
Amount pointsFor(const Steps &steps)
{
    return std::accumulate(steps.begin(), steps.end(), Amount(0))
           + steps["endurance"] * (rules::pointsPerEnduranceStep - 1);
}

/// Takes the steps, or with a `direction` of -1 takes them back.
void train(Gladiator &gladiator, const Steps &steps, int direction)
{
    // Growth raises the maximum and the value together, while taking back lowers the maximum and
    // merely clips the value. A pool at 7 of 10 that grows by 5 stands at 12 of 15, and taking the
    // 5 back leaves 10 of 10.
    const auto grow = [direction](Pool &pool, Amount amount) {
        pool.max += direction * amount;
        pool.value = std::min(pool.max, pool.value + (direction > 0 ? amount : 0));
    };
    grow(gladiator.vigor, steps["vigor"] * rules::vigorPerStep);
    grow(gladiator.willpower, steps["willpower"]);
    grow(gladiator.endurance, steps["endurance"]);
    gladiator.stats.strength += direction * steps["strength"];
    gladiator.stats.fortitude += direction * steps["fortitude"];
    gladiator.stats.quickness += direction * steps["quickness"];
    // With a direction of -1 the double minus gives the points back.
    gladiator.statPoints -= direction * pointsFor(steps);
    for (const auto &[stat, count] : steps.asKeyValueRange())
        gladiator.training[stat] += direction * count;
}

Record spendStatPoints(Call &call, Gladiator &gladiator, Amount points, Amount vigor,
                       Amount willpower, Amount endurance, Amount strength, Amount fortitude,
                       Amount quickness)
{
    const Steps steps{{"vigor", vigor},       {"willpower", willpower}, {"endurance", endurance},
                      {"strength", strength}, {"fortitude", fortitude}, {"quickness", quickness}};
    // The client's own total must agree with the price of the steps, or the two sides would differ
    // on how many points are left.
    require(points == pointsFor(steps) && points <= gladiator.statPoints,
            "You do not have the stat points for that.");
    const auto cap = Amount(rules::willpowerCap(levelOf(gladiator)));
    // Asking for no willpower passes whatever the cap, so the other stats can still be trained
    // once willpower has reached it.
    require(willpower == 0 || gladiator.willpower.max + willpower <= cap,
            "Your willpower can grow no further at this level.");
    train(gladiator, steps, 1);
    return accepted(call, gladiator);
}

// Returns all stat points and forgets the skills, for tokens. No skill points need to be handed
// back: skillPoints holds all ever earned, and spendSkillPoints sums the skills map to find what
// is spent.
Record resetPoints(Call &call, Gladiator &gladiator)
{
    payTokens(gladiator, rules::resetPrice);
    // A copy is passed because train writes to gladiator.training while it walks the steps.
    // Afterwards each entry stands at zero, so a second reset has nothing left to return.
    train(gladiator, Steps(gladiator.training), -1);
    gladiator.skills.clear();
    return accepted(call, gladiator);
}

Rows listSkills(Call &)
{
    return rowsOf(content().skills, [](const Skill &skill) {
        return Record{{"uid", skill.uid},
                      {"name", skill.name},
                      {"desc", skill.description},
                      {"pts", skill.maxPoints},
                      {"req_pts", skill.unlockedAt}};
    });
}

// Adds points to one skill, within its own maximum and the total earned. An amount that is not
// whole becomes 0 and is refused with the rest. A skill opens by points spent over all skills: one
// with unlockedAt 5 is refused at 4 spent and open at 5.
Record spendSkillPoints(Call &call, Gladiator &gladiator, const QString &uid, double asked)
{
    const Skill *skill = findBy(content().skills, &Skill::uid, uid);
    const Amount points = wholeAmount(asked).value_or(0);
    const int spent = std::accumulate(gladiator.skills.cbegin(), gladiator.skills.cend(), 0);
    // The null test must come first, as the later terms read the skill.
    if (!skill || points == 0 || spent < skill->unlockedAt || spent + points > gladiator.skillPoints
        || gladiator.skills.value(uid) + points > skill->maxPoints)
        refuseWith(Record{{"UPDATED", outcome("failed")}}); // This one is in lower case.
    gladiator.skills[uid] += int(points);
    return accepted(call, gladiator);
}

// Text that is not a number turns into id 0 and is looked up like any other. The reference points
// into the shared content, not to a copy.
const Follower &followerWith(const QString &id)
{
    const Follower *follower = findBy(content().followers, &Follower::id, id.toInt());
    require(follower, "There is no such follower.");
    return *follower;
}

Record recruit(Call &call, Gladiator &gladiator, const QString &id)
{
    const Follower &follower = followerWith(id);
    // A reference into the map, so the increment below is stored directly. Until then it holds the
    // count before this recruit, which is what the price is based on.
    Amount &owned = gladiator.followers[follower.id];
    require(follower.level <= levelOf(gladiator), "They do not know your name yet.");
    if (follower.special) {
        require(owned == 0, "There is only one of them.");
        payTokens(gladiator, follower.cost);
    } else {
        payCoins(gladiator, Amount(rules::followerPrice(double(follower.cost), double(owned),
                                                        gladiator.skills.value("sk_influence"))));
    }
    ++owned;
    return accepted(call, gladiator);
}

// Gives back half the listed cost, in the currency the follower was bought with. The price paid by
// recruit may differ, as it also depends on the number owned and on a skill.
Record disband(Call &call, Gladiator &gladiator, const QString &id)
{
    const Follower &follower = followerWith(id);
    require(gladiator.followers.value(follower.id) > 0, "None of them follows you.");
    --gladiator.followers[follower.id];
    (follower.special ? gladiator.tokens : gladiator.coins) += follower.cost / 2;
    return accepted(call, gladiator);
}

// "NA" stands for no title and is stored as an empty string; it needs no earning.
Record chooseTitle(Call &call, Gladiator &gladiator, const QString &title)
{
    const bool none = title == u"NA";
    require(none || gladiator.titles.contains(title), "You have not earned that title.");
    gladiator.title = none ? QString() : title;
    return accepted(call, gladiator);
}

Record cleanse(Call &call, Gladiator &gladiator, Amount agreed)
{
    // Vigor may have returned since the price was shown, which only makes the bath cheaper.
    const auto price = Amount(rules::cleansePrice(double(gladiator.vigor.value),
                                                  double(gladiator.vigor.max), levelOf(gladiator)));
    // `agreed` is only the most the player will pay; the price reckoned now is what is charged.
    require(agreed >= price, "The baths cost more than that.");
    payCoins(gladiator, price);
    gladiator.vigor.fill();
    return accepted(call, gladiator);
}

} // namespace

// The cost_type must agree with recruit and disband, which take and return tokens for special
// followers and coins for the others.
Rows followerRows()
{
    return rowsOf(content().followers, [](const Follower &follower) {
        return Record{
            {"id", follower.id},
            {"name", follower.name},
            {"align_lvl", follower.level},
            {"cost", follower.cost},
            {"cost_type", follower.special ? "token" : "coin"},
            {"payout", follower.payout},
            {"benefit_1", follower.benefit},
            {"unique", follower.special ? 1 : 0},
        };
    });
}

Procedures trainingProcedures()
{
    return {
        {"checkGladiatorStats_forge", checkStats, Nonce::Last},
        {"forgeLevelUp", levelUp, Nonce::Last},
        {"updateSkills", spendStatPoints, Nonce::Last},
        {"resetSkills", resetPoints, Nonce::Last},
        {"getSkills", listSkills},
        {"updateSkillPts", spendSkillPoints, Nonce::Last},
        {"recruitFollower", recruit, Nonce::Last},
        {"disbandFollower", disband, Nonce::Last},
        {"setNewTitle", chooseTitle},
        {"cleanseGladiator", cleanse, Nonce::Last},
    };
}

} // namespace server

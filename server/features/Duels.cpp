/*
 * Runs arena duels and what follows them: pays for, scores and reports a fight, and settles the
 * plea of a fallen defender. combatArena builds a Duel, and hold carries it through excuse,
 * endurance, fight, wounds, verdict and gains before report turns it into a record. A granted
 * missio stays on the attacker between calls. showMercy ends it with a little fame, while
 * removeMark followed by another attack on the same defender kills him. Both gladiators are edited
 * in place through the references in Duel.
 */
#include "server/features/Boards.h"
#include "server/features/Bounties.h"
#include "server/features/Combat.h"
#include "server/features/Growth.h"
#include "server/features/Rankings.h"
#include "server/wire/Procedure.h"
#include "server/wire/Records.h"

namespace server {
namespace {

constexpr Seconds restAfterDefeat = 30 * minute;
constexpr double tooInjuredPercent = 10;
constexpr double focusDamage = 1.3;
constexpr double missioGrantedChance = 75;
constexpr int bountyReach = 2;
constexpr qsizetype matchChoices = 6;
constexpr Amount fameForMercy = 5;

enum class Verdict { Victory, Defeat, Draw };

/// Why a duel does not take place.
struct Excuse
{
    QString title;
    QString story;
};

struct Duel
{
    Gladiator &attacker;
    Gladiator &defender;
    // Unfought at first, with fighters but no rounds, until hold puts the fought one in its place.
    // An excuse or a turned thumb is reported with it unfought, at 0 rounds to 0.
    Bout bout;
    QString title;
    QString story;
    QString result = "NONE";
    // Leaves out the bounty, which kill pays directly and report adds to what is shown.
    Gains gains;
    Gains defenderGains;
    std::optional<Bounty> bounty;
};

Record report(const Duel &duel)
{
    const Gladiator &defender = duel.defender;
    const Bounty bounty = duel.bounty.value_or(Bounty());
    Gains shown = duel.gains;
    shown.coins += bounty.coins;

    Record combat = combatRecord(duel.bout, duel.title, duel.story);
    combat.insert(Record{
        {"stage", 1},
        {"defender_id", defender.id},
        {"gains_loss", shown.text(bounty.tokens)},
        {"defender_gains", duel.defenderGains.text()},
        {"ATTACKER_WINS", duel.bout.attackerRounds()},
        {"DEFENDER_WINS", duel.bout.defenderRounds()},
        {"attvigor", duel.attacker.vigor.value},
        {"attvigormax", duel.attacker.vigor.max},
        {"defvigor", defender.vigor.value},
        {"defvigormax", defender.vigor.max},
        {"defclass", defender.gladiatorClass},
        {"defavatar", defender.avatar},
        {"defgender", defender.gender},
        {"attacker_results", duel.result},
        {"bounty", duel.bounty ? "win" : ""},
        {"bounty_coins", bounty.coins},
        {"bounty_tokens", bounty.tokens},
        // A plea for missio is rewarded once it has been answered.
        {"reward", duel.title == u"VICTORY" && duel.result != u"MISSIO" ? "chest" : ""},
    });
    return {
        {"COMBAT", combat},
        {"DUEL", Record{{"DP_VIGOR", defender.vigor.value}, {"DP_VIGOR_MAX", defender.vigor.max}}}};
}

// The first reason that applies is given. Vigor of exactly 10 percent is still too low, while
// vigor of exactly the Shelter percentage lets the duel go on.
std::optional<Excuse> excuseOf(const Call &call, const Gladiator &attacker,
                               const Gladiator &defender)
{
    if (attacker.beaten.contains(defender.name))
        return Excuse{"NODUEL", "You have defeated this one too recently."};
    if (defender.vigor.percent() <= tooInjuredPercent)
        return Excuse{"NOFIGHT", defender.name + " is too injured to fight."};
    if (defender.vigor.percent() < effectsOn(call.world, defender)[Effect::Shelter])
        return Excuse{"MAMALOVE", "The mother of " + defender.name + " bars the door."};
    return {};
}

// Takes the first six who would not be excused, in the order nearestInLevel gives, and lets the
// dice choose. Each is judged by what settled gives for him, and combatArena settles the one
// picked before the fight.
QString matchFor(Call &call, const Gladiator &attacker)
{
    QStringList choices;
    for (const Gladiator *other : nearestInLevel(call.world, levelOf(attacker))) {
        if (other != &attacker && !excuseOf(call, attacker, settled(call, *other)))
            choices.append(other->name);
        if (choices.size() == matchChoices)
            break;
    }
    require(!choices.isEmpty(), "Nobody is left standing to fight you.");
    return call.dice.pick(choices);
}

/// Pays for the duel, and gives the factor on the attacker's damage.
double spendEndurance(Gladiator &attacker)
{
    Amount &endurance = attacker.endurance.value;
    // Focus takes 2 endurance for 1.3 times the damage. With 1 left it is passed over, and the
    // duel costs that 1 at plain strength.
    if (endurance > 1 && attacker.skills.value("sk_focus") > 0) {
        endurance -= 2;
        return focusDamage;
    }
    if (endurance > 0) {
        --endurance;
        return 1;
    }
    // With no endurance left, the unyielding pay in willpower, less at each rank: 5 at rank 1 and
    // 4 at rank 2. Without the skill the duel is refused.
    const int unyielding = attacker.skills.value("sk_unyielding");
    const Amount willpower = 6 - unyielding;
    require(unyielding > 0 && attacker.willpower.value >= willpower, "You are too tired to fight.");
    attacker.willpower.value -= willpower;
    return 1;
}

Verdict verdictOf(const Bout &bout)
{
    if (!bout.attacker.stands() || !bout.defender.stands())
        return bout.attacker.stands() ? Verdict::Victory : Verdict::Defeat;
    // A lead of one round is not enough for the one who looks the worse for it.
    const qsizetype lead = bout.attackerRounds() - bout.defenderRounds();
    // At 3 rounds to 2, an attacker with 40 percent health against 60 gets a draw. Equal health
    // counts as not looking better, so it turns an attacker's lead of one into a draw but leaves a
    // defender's standing.
    const bool looksBetter = bout.attacker.healthShare() > bout.defender.healthShare();
    if (std::abs(lead) == 1 && (lead > 0) != looksBetter)
        return Verdict::Draw;
    return lead > 0 ? Verdict::Victory : Verdict::Defeat;
}

Amount purse(int level)
{
    return 25 + 10 * level + level * level / 2;
}

Amount experienceFrom(const Gladiator &gladiator, const Gladiator &opponent, const Effects &effects)
{
    // A much stronger opponent counts as one level above: 10 against 20 is reckoned at 11, and 10
    // against 4 at 4.
    const int level = std::min(levelOf(gladiator) + 1, levelOf(opponent));
    return raisedBy(experienceBand(level) / (5 + level), effects[Effect::Experience]);
}

Gains win(Gladiator &winner, const Gladiator &loser, const Effects &effects)
{
    ++winner.tally.wins;
    ++winner.tally.duelsWon;
    const int level = levelOf(loser);
    // Beating a level 10 at level 12 is worth 10 + 10 - 4 = 16 fame before effects. Far weaker
    // foes would bring it below 0, hence the floor of 2.
    const Amount fame = std::max(2, 10 + level + 2 * (level - levelOf(winner)));
    return {.coins = raisedBy(purse(level), effects[Effect::DuelCoin]),
            .fame = raisedBy(fame, effects[Effect::Fame])};
}

// Gives the losses as negative gains, for applyGains to add later. With 500 coins at level 7 a
// tenth, 50, is lost, since the purse of 119 is more. Fame lost stops at what the loser has.
Gains lose(Gladiator &loser)
{
    ++loser.tally.losses;
    ++loser.tally.duelsLost;
    const int level = levelOf(loser);
    return {.coins = -std::min(loser.coins / 10, purse(level)),
            .fame = -std::min<Amount>(loser.fame, 3 + level / 3)};
}

bool bountyIsInReach(const Call &call, const Duel &duel)
{
    return findBy(call.world.realm().bounties, &Bounty::target, duel.defender.name)
           && levelOf(duel.defender) >= levelOf(duel.attacker) - bountyReach;
}

// Appends to the story, so that has to be set first. The turned thumb comes here without passing
// through applyGains, so the bounty is paid to the attacker on the spot.
void kill(Call &call, Duel &duel, const QString &result, const QString &story)
{
    duel.result = result;
    duel.story += u' ' + story;
    ++duel.attacker.tally.kills;
    ++duel.defender.tally.deaths;
    duel.defender.vigor.value = 0;
    if (bountyIsInReach(call, duel))
        duel.bounty = takeBounty(call, duel.defender.name, duel.attacker.name);
    if (duel.bounty) {
        duel.attacker.coins += duel.bounty->coins;
        duel.attacker.tokens += duel.bounty->tokens;
        duel.story += " The bounty is yours.";
    }
}

void decideFate(Call &call, Duel &duel)
{
    const QString &name = duel.defender.name;
    // The wanted die even when beaten on points. Otherwise a defender still on his feet leaves the
    // result at NONE, and a plea needs a fall.
    if (bountyIsInReach(call, duel)) {
        kill(call, duel, "KILLED", "There is no missio for the wanted.");
    } else if (duel.bout.defender.stands()) {
        return;
    } else if (call.dice.chance(missioGrantedChance)) {
        duel.result = "MISSIO";
        duel.story += u' ' + name + " raises a finger and begs for missio.";
        // Added before the plea is stored, so that showMercy compares against the same fame that
        // the report shows.
        duel.gains.fame += Amount(duel.bout.attacker.effects.value(Effect::MercyFame));
        duel.attacker.missio = Missio{name, duel.gains.fame, duel.defenderGains.fame};
    } else {
        kill(call, duel, "MISSIOFAILED", "The crowd denies missio, and the blow falls.");
    }
}

void judge(Call &call, Duel &duel)
{
    Gladiator &attacker = duel.attacker;
    Gladiator &defender = duel.defender;
    const Narration &lines = content().narration;
    const Amount experience = experienceFrom(attacker, defender, duel.bout.attacker.effects);
    const auto announce = [&](const char *title, const QStringList &stories, const char *news) {
        duel.title = title;
        duel.story = narrate(call.dice, stories, attacker.name, defender.name);
        notify(call, defender,
               {.sender = attacker.name,
                .category = "combat",
                .html = "<b>" + attacker.name + "</b> " + news});
    };

    switch (verdictOf(duel.bout)) {
    case Verdict::Victory:
        announce("VICTORY", lines.victories, "defeated you in the Arena.");
        duel.gains = win(attacker, defender, duel.bout.attacker.effects);
        duel.gains.experience = experience;
        duel.defenderGains = lose(defender);
        attacker.beaten[defender.name] = call.now;
        ++attacker.satchelsOwed;
        decideFate(call, duel);
        break;
    case Verdict::Defeat:
        announce("DEFEAT", lines.defeats, "challenged you, and lost.");
        duel.defenderGains = win(defender, attacker, duel.bout.defender.effects);
        duel.gains = lose(attacker);
        // Against himself the level is the attacker's own, so a defeat brings a quarter of that
        // experience whoever the victor was.
        duel.gains.experience = experienceFrom(attacker, attacker, duel.bout.attacker.effects) / 4;
        break;
    case Verdict::Draw:
        announce("DRAW", lines.draws, "fought you to a draw.");
        duel.gains.experience = experience / 2;
        break;
    }
}

void hold(Call &call, Duel &duel)
{
    if (const std::optional<Excuse> excuse = excuseOf(call, duel.attacker, duel.defender)) {
        duel.title = excuse->title;
        duel.story = excuse->story;
        refuseWith(accepted(call, duel.attacker, report(duel)));
    }
    duel.bout.attacker.damage *= spendEndurance(duel.attacker);
    duel.bout = fight(call.dice, duel.bout.attacker, duel.bout.defender);
    applyWounds(duel.attacker, duel.bout.attacker);
    applyWounds(duel.defender, duel.bout.defender);
    ++duel.attacker.tally.fights;
    ++duel.defender.tally.fights;
    judge(call, duel);
    // Paid after judge, which reckons levels and losses from the figures before these gains.
    applyGains(duel.attacker, duel.gains);
    applyGains(duel.defender, duel.defenderGains);
}

Record combatArena(Call &call, Gladiator &attacker, const QString &chosen)
{
    // Has to come before matchFor and excuseOf, which take a name left here as still resting. A
    // name goes once 30 minutes have passed.
    attacker.beaten.removeIf([&](const QMap<QString, Seconds>::iterator &entry) {
        return call.now - *entry >= restAfterDefeat;
    });
    const Gladiator *found =
        call.world.gladiators.find(chosen == u"---" ? matchFor(call, attacker) : chosen);
    require(found && found != &attacker, "There is nobody of that name for you to fight.");
    Gladiator &defender = call.world.gladiators.edit(found->name);
    settle(call, defender);

    Duel duel{
        attacker, defender, {fighterOf(call.world, attacker), fighterOf(call.world, defender)}};
    // Whomever the attacker picks next, the old plea is used up. The kill needs removeMark sent
    // first, the same name, and a defeat less than 30 minutes old, and it costs no endurance.
    // Failing that, this is an ordinary attack.
    const std::optional<Missio> missio = std::exchange(attacker.missio, std::nullopt);
    if (missio && missio->choosing && missio->defender == chosen
        && attacker.beaten.contains(chosen)) {
        duel.title = "VICTORY";
        duel.story = "You turn your thumb.";
        kill(call, duel, "KILLED", defender.name + " is dragged from the sand.");
    } else {
        hold(call, duel);
    }
    awardTitles(attacker);

    Record blocks = report(duel);
    blocks["ARENA"] = opponentRows(call, levelOf(attacker), attacker.marks);
    return accepted(call, attacker, blocks);
}

// Both amounts have to match those decideFate stored, and the plea is cleared as it is read, so
// one plea earns the fame once.
Record showMercy(Call &call, Gladiator &gladiator, const QString &spared, double fameWon,
                 double fameLost)
{
    const std::optional<Missio> missio = std::exchange(gladiator.missio, std::nullopt);
    require(missio && missio->defender == spared && fameWon == double(missio->fameWon)
                && fameLost == double(missio->fameLost),
            "Nobody is begging for your mercy.");
    require(gladiator.skills.value("sk_unforgiving") == 0, "You are unforgiving.");
    gladiator.fame += fameForMercy;
    return accepted(call, gladiator);
}

Record removeMark(Call &call, const QString &marked, Gladiator &gladiator)
{
    gladiator.marks.removeAll(marked);
    // A kill goes on the wire like any attack. Only the screen that offers one sends this first.
    if (gladiator.missio && gladiator.missio->defender == marked)
        gladiator.missio->choosing = true;
    return accepted(call, gladiator);
}

} // namespace

Procedures duelProcedures()
{
    // removeMark goes without the nonce setting of the other two: sending it twice in a row leaves
    // the same state as sending it once.
    return {
        {"combatArenaDuelsForge", combatArena, Nonce::Last},
        {"showMercy", showMercy, Nonce::Last},
        {"removeMark", removeMark},
    };
}

} // namespace server

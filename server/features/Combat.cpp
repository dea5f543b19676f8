/*
 * Turns gladiators into fighters, lets them fight and tells the tale. fighterOf folds stats,
 * effects and gear into one set of numbers, fight plays the rounds on its own copies, and the Bout
 * it returns holds both the worn fighters and the round stories. Nothing reaches a gladiator until
 * the caller uses applyWounds and applyGains. Two tallies run side by side: health decides who
 * falls, while the kept share of damage decides the other rounds and the vigor lost.
 */
#include "server/features/Combat.h"

#include "server/features/Cards.h"
#include "server/features/Growth.h"
#include "server/wire/Records.h"

#include <cmath>

namespace server {
namespace {

constexpr int roundsPerBout = 5;
constexpr int blowsPerRound = 2;
constexpr double bareDamage = 11;
constexpr double chancePerQuickness = 0.2;
constexpr double baseChance = 5;
constexpr double highestAvoidance = 40;
constexpr double offHandShare = 50;
constexpr double swiftQuickness = 5;
constexpr double overpowerPercent = 30;
/// The mitigation that halves a blow.
constexpr double halvingMitigation = 25;
constexpr double lastingWoundShare = 0.15;

double percentOf(double amount, double percent)
{
    return amount * percent / 100;
}

/// Adds the equipped cards to the fighter, and gives what they do to quickness.
double addGear(Fighter &fighter, const Gladiator &gladiator)
{
    const Effects &effects = fighter.effects;
    double quickness = 0;
    double precision = 0;
    bool marksman = false;
    for (const auto &[area, id] : gladiator.equipped.asKeyValueRange()) {
        const Card &card = content().card(id);
        const CardStats stats = statsOf(card, gladiator.cards[id]);
        // An off-hand weapon gives half its damage, plus the off-hand effect in points: with 20 it
        // is 70 percent. Its parry and precision count in full.
        const double share = area == u"offhand" ? offHandShare + effects[Effect::OffHand] : 100;
        fighter.damage += percentOf(stats.damage, share);
        fighter.parry += stats.parry;
        fighter.deflection += stats.deflection;
        precision += stats.precision;
        (card.trait == u"hardened" ? fighter.baseMitigation : fighter.extraMitigation) +=
            percentOf(stats.protection, 100 + effects[Effect::Protection]);
        fighter.overpowers |= card.trait == u"overpower";
        marksman |= card.trait == u"marksman";
        // A swift card's weight is forgiven, and a swift weapon adds quickness instead. Weapons
        // weigh nothing here, as statsOf leaves their weight at 0.
        if (card.trait != u"swift")
            quickness -= stats.weight;
        else if (card.isWeapon())
            quickness += swiftQuickness;
    }
    fighter.critical += precision;
    fighter.criticalDamage += marksman ? precision : 0;
    return quickness;
}

/// What one fighter achieved in a round.
struct Assault
{
    /// The wounds that stay, which the report tells.
    double kept = 0;
    bool critical = false;
    bool parried = false;
};

// A leader is left with 1 health, or with what he has if that is less: at 7 health a blow of 10
// becomes 6. The cap comes first, so the kept share is taken from the damage really dealt. That
// share is rounded up for each blow: 12 damage at 15 percent keeps 2.
void hurt(Fighter &target, double damage, Assault &assault)
{
    if (target.leads)
        damage = std::min(damage, target.health - std::min(target.health, 1.0));
    const double kept = std::ceil(percentOf(damage, target.lastingShare));
    target.health -= damage;
    target.damageTaken += damage;
    target.damageKept += kept;
    assault.kept += kept;
}

double whenWornDown(const Fighter &fighter, Effect effect)
{
    return fighter.healthShare() < 0.5 ? fighter.effects[effect] : 0;
}

// A damage of 20 rolled with a fraction of 0.5 stays 20, and against 25 mitigation it becomes 20 *
// 25 / 50 = 10. Each further point of mitigation takes off less than the one before, so mitigation
// alone does not stop a blow. `percent` is 100 for a plain hit, and 0 yields no damage.
double blow(Dice &dice, const Fighter &striker, const Fighter &target, double percent)
{
    const double pierce =
        striker.effects[Effect::Pierce] + (striker.overpowers ? overpowerPercent : 0);
    const double mitigation =
        percentOf(target.baseMitigation + dice.fraction() * target.extraMitigation, 100 - pierce);
    double damage = percentOf(striker.damage * (0.8 + 0.4 * dice.fraction()), percent);
    damage = percentOf(damage, 100 + whenWornDown(striker, Effect::LastStand));
    damage = percentOf(damage, 100 + target.effects[Effect::DamageTaken]);
    return std::ceil(damage * halvingMitigation / (halvingMitigation + mitigation));
}

// Dodge is rolled before parry, and a blow that meets neither lands. A dodge answers with the
// target's riposte, which cannot itself be dodged and is booked in `counter`, the target's own
// assault for the round. Without a Riposte effect that answer does no damage.
void strike(Dice &dice, Fighter &striker, Fighter &target, Assault &assault, Assault &counter)
{
    if (!striker.stands() || !target.stands())
        return;
    const double dodge = target.dodge + whenWornDown(target, Effect::Desperation)
                         - striker.effects.value(Effect::Accuracy);
    if (dice.chance(std::min(dodge, highestAvoidance))) {
        hurt(striker, blow(dice, target, striker, target.effects.value(Effect::Riposte)), counter);
        return;
    }
    const double parry = percentOf(target.parry, striker.overpowers ? 100 - overpowerPercent : 100);
    if (dice.chance(std::min(parry, highestAvoidance))) {
        assault.parried = true;
        return;
    }
    const bool critical = dice.chance(striker.critical - target.deflection);
    const double damage =
        blow(dice, striker, target, critical ? 100 + striker.criticalDamage : 100);
    hurt(target, damage, assault);
    assault.critical |= critical;
    // Lifesteal is taken from the rolled damage, even if hurt capped what a leader lost.
    striker.health =
        std::min(striker.maxHealth,
                 striker.health + percentOf(damage, striker.effects.value(Effect::Lifesteal)));
}

QString tellRound(Dice &dice, const Fighter &winner, const Assault &won, const Fighter &loser,
                  const Assault &lost)
{
    const Narration &lines = content().narration;
    const auto tell = [&](const QStringList &choices, double damage = 0) {
        return narrate(dice, choices, winner.name, loser.name, damage);
    };
    // Short of a fall, the winner's kept wounds are at least the loser's, so 0 means neither did
    // lasting harm.
    if (won.kept == 0)
        return tell(lines.standoffs);

    // Even wounds with a fallen loser go on to the lines below, so that the fall is told.
    if (won.kept == lost.kept && loser.stands())
        return tell(lines.evens, won.kept);

    const QString opening = tell(won.critical ? lines.criticals : lines.hits, won.kept) + u' ';
    const QString answer = lost.kept > 0 ? tell(lines.answers, lost.kept)
                                         : tell(lost.parried ? lines.parries : lines.dodges);
    if (!loser.stands())
        return opening + (lost.kept > 0 ? answer + u' ' : QString()) + tell(lines.falls);
    return opening + answer;
}

// The two take turns, up to two blows each, and dodge tilts the even odds of going first: 20
// against 10 gives the attacker 60 percent.
Round fightRound(Dice &dice, Fighter &attacker, Fighter &defender)
{
    Assault attack;
    Assault defence;
    const bool attackerLeads = dice.chance(50 + attacker.dodge - defender.dodge);
    for (int turn = 0; turn < 2 * blowsPerRound; ++turn) {
        if ((turn % 2 == 0) == attackerLeads)
            strike(dice, attacker, defender, attack, defence);
        else
            strike(dice, defender, attacker, defence, attack);
    }

    // The report tells the wounds that stay, so they decide the round, and an even exchange goes to
    // the one who stepped in first.
    bool attackerWon = attack.kept == defence.kept ? attackerLeads : attack.kept > defence.kept;
    // A fall outweighs the wounds. At most one can be down, since strike does nothing once either
    // has fallen.
    if (!attacker.stands() || !defender.stands())
        attackerWon = attacker.stands();
    return {attackerWon, attackerWon ? tellRound(dice, attacker, attack, defender, defence)
                                     : tellRound(dice, defender, defence, attacker, attack)};
}

} // namespace

Fighter fighterOf(const World &world, const Gladiator &gladiator)
{
    const Effects effects = effectsOn(world, gladiator);
    const auto maxVigor = double(gladiator.vigor.max);
    // A gladiator at 40 of 100 vigor enters with 70 health, and with no Wounds effect 15 percent
    // of each blow lasts.
    Fighter fighter{
        .name = gladiator.name,
        // Vigor returns slowly, so wounds cost only half their weight in the next fight.
        .health = (double(gladiator.vigor.value) + maxVigor) / 2,
        .maxHealth = maxVigor,
        .damage = bareDamage + (double(gladiator.stats.strength) + effects[Effect::Strength]) / 4,
        .baseMitigation = std::floor(maxVigor / 25) + effects[Effect::Mitigation],
        .extraMitigation = (double(gladiator.stats.fortitude) + effects[Effect::Fortitude]) / 2,
        .effects = effects,
        .lastingShare = lastingWoundShare * std::max(0.0, 100 + effects[Effect::Wounds]),
    };
    // addGear reads the fighter's effects, so it has to run after they are set. It also has to
    // precede the damage percentage below, which then covers gear as well.
    const double quickness = double(gladiator.stats.quickness) + effects[Effect::Quickness]
                             + addGear(fighter, gladiator);
    // 50 quickness gives 5 + 10 = 15 percent. Heavy gear can bring quickness below 0, but not this
    // chance below its base.
    const double nimbleness = baseChance + std::max(quickness, 0.0) * chancePerQuickness;
    fighter.damage = percentOf(fighter.damage, 100 + effects[Effect::Damage]);
    fighter.dodge += nimbleness + effects[Effect::Dodge];
    fighter.parry += nimbleness + effects[Effect::Parry];
    fighter.critical += nimbleness + effects[Effect::Critical];
    fighter.criticalDamage += effects[Effect::CriticalDamage];
    fighter.deflection += effects[Effect::Deflection];
    return fighter;
}

qsizetype Bout::attackerRounds() const
{
    return std::ranges::count(rounds, true, &Round::attackerWon);
}

Bout fight(Dice &dice, Fighter attacker, Fighter defender)
{
    Bout bout{std::move(attacker), std::move(defender)};
    // The leads are set before each round and hold throughout it, so a fighter whose lead is
    // evened can fall in the next.
    while (bout.rounds.size() < roundsPerBout && bout.attacker.stands() && bout.defender.stands()) {
        // So a fall ends the bout with the fallen behind on rounds, and the score says so.
        bout.attacker.leads = bout.attackerRounds() > bout.defenderRounds();
        bout.defender.leads = bout.defenderRounds() > bout.attackerRounds();
        bout.rounds.append(fightRound(dice, bout.attacker, bout.defender));
    }
    return bout;
}

// Vigor 30 of 100 with 15 wounds stops at 20. One already at 12 stays at 12, because the floor is
// the lower of a fifth and the present value.
void applyWounds(Gladiator &gladiator, const Fighter &fighter)
{
    Pool &vigor = gladiator.vigor;
    const auto wounds = Amount(fighter.damageKept);
    // Only a killing blow takes a gladiator below a fifth.
    vigor.value = std::max(vigor.value - wounds, std::min(vigor.value, vigor.max / 5));
}

QString Gains::text(Amount tokens) const
{
    return tuple(experience, coins, fame, tokens);
}

void applyGains(Gladiator &gladiator, const Gains &gains)
{
    gladiator.experience += gains.experience;
    gladiator.coins += gains.coins;
    gladiator.fame += gains.fame;
}

Record combatRecord(const Bout &bout, const QString &title, const QString &story)
{
    const QString &attacker = bout.attacker.name;
    const QString &defender = bout.defender.name;
    Record record{
        {"title", title},
        {"desc", story},
        {"attacker", attacker},
        {"defender", defender},
        {"TOTAL_RNDS", bout.rounds.size()},
    };
    for (qsizetype index = 0; index < bout.rounds.size(); ++index) {
        const Round &round = bout.rounds[index];
        const QString key = "rnd_" + QString::number(index + 1);
        record[key + "_desc"] = round.story;
        record[key + "_result"] =
            round.attackerWon ? attacker + " > " + defender : defender + " > " + attacker;
    }
    return record;
}

QString narrate(Dice &dice, const QStringList &lines, const QString &first, const QString &second,
                double damage)
{
    QString line = dice.pick(lines);
    return line.replace("%1", first).replace("%2", second).replace("%3", QString::number(damage));
}

} // namespace server

/*
 * Runs the fights in the Pits, which are paid for and fought one stage at a time. combatPits picks
 * up the running fight or starts one, takes the price of the stage, plays a bout, and then ends
 * the fight or stores it for the next stage. The gladiator holds at most one such fight, in
 * pitFight, which carries the stage and the damage dealt so far. Wins and kills are also counted
 * in the realm, from where pitRows shows them.
 */
#include "com/models/rules/Fights.h"
#include "server/features/Combat.h"
#include "server/features/Growth.h"
#include "server/wire/Procedure.h"
#include "server/wire/Records.h"

namespace server {
namespace {

constexpr Seconds fightTime = 30 * minute;
constexpr double ragePerStage = 0.1;
/// The pits take no endurance, so it is this that keeps them from being farmed.
constexpr double growthPerDefeat = 0.15;

// Vigor and damage grow with each time this gladiator has slain the fighter, mitigation and
// agility do not. After two defeats growth is 1.3, so 200 vigor becomes 260, and with 100 damage
// already dealt the bout starts at 160. Rage adds to the damage alone: at stage 3 it is multiplied
// by 1.3 and by 1.2.
Fighter fighterOf(const PitFighter &pit, const PitFight &fight, Amount timesSlain)
{
    const double growth = 1 + growthPerDefeat * double(timesSlain);
    const double vigor = std::round(double(pit.vigor) * growth);
    return {
        .name = pit.name,
        .health = vigor - double(fight.damageDealt),
        .maxHealth = vigor,
        .damage = pit.damage * growth * (1 + ragePerStage * (fight.stage - 1)),
        .baseMitigation = pit.mitigation,
        .dodge = pit.agility,
        .critical = pit.agility,
    };
}

/// The fight under way against this fighter, or a new one, which forfeits any other.
PitFight resumeFight(const Call &call, Gladiator &gladiator, const PitFighter &pit)
{
    // The stored fight is taken away here, and only a draw in combatPits puts it back, so a
    // victory or defeat needs no clearing of its own.
    const std::optional<PitFight> running = std::exchange(gladiator.pitFight, std::nullopt);
    if (running && running->fighter == pit.id)
        return *running;
    if (running)
        ++gladiator.tally.losses;
    // A resumed fight has returned above, so the tally counts a fight once, however many stages it
    // takes. The end time is likewise set once and carried from stage to stage.
    ++gladiator.tally.fights;
    return {.fighter = pit.id, .ends = call.now + fightTime};
}

Gains slay(Call &call, Gladiator &gladiator, const PitFighter &pit, const Effects &effects)
{
    ++call.world.editRealm().pitDefeats[pit.id];
    // Raised after the bout has been fought, so the growth is first felt in the next fight against
    // this fighter.
    ++gladiator.pitFightersSlain[pit.id];
    ++gladiator.tally.wins;
    ++gladiator.tally.kills;
    ++gladiator.satchelsOwed;
    ++gladiator.chests[pit.chest];
    awardTitles(gladiator);
    return {.experience = raisedBy(experienceBand(pit.level) / 3, effects[Effect::Experience]),
            .fame = raisedBy(pit.fame, effects[Effect::Fame])};
}

Record combatPits(Call &call, Gladiator &gladiator, const QString &fightKey)
{
    const PitFighter *pit =
        findBy(content().pitFighters, &PitFighter::id, fightKey.section(u':', 0, 0).toInt());
    require(pit, "No such fighter waits in the Pits.");
    PitFight state = resumeFight(call, gladiator, *pit);
    // The key holds the fighter's id and the stage, as in "7:2". Comparing it with the stored
    // stage keeps a key for stage 1 from paying for and fighting stage 2.
    require(fightKey == tuple(pit->id, state.stage), "That fight is over. You must begin anew.");
    payCoins(gladiator, Amount(rules::pitStagePrice(double(pit->cost), state.stage)));

    const Bout bout = fight(call.dice, fighterOf(call.world, gladiator),
                            fighterOf(*pit, state, gladiator.pitFightersSlain.value(pit->id)));
    // Wounds are kept whatever the outcome, so they carry over into the next stage.
    applyWounds(gladiator, bout.attacker);

    Record combat;
    Gains gains;
    if (!bout.defender.stands()) {
        gains = slay(call, gladiator, *pit, bout.attacker.effects);
        applyGains(gladiator, gains);
        combat = combatRecord(bout, "VICTORY",
                              pit->name + " lies slain. A chest waits for you at the temple.");
    } else if (!bout.attacker.stands()) {
        ++call.world.editRealm().pitKills[pit->id];
        ++gladiator.tally.losses;
        ++gladiator.tally.deaths;
        combat =
            combatRecord(bout, "DEFEAT", pit->name + " roars as you are hauled out by the heels.");
    } else {
        ++state.stage;
        // The damage adds up over the stages, and fighterOf takes it from the full vigor next
        // time. That vigor stays the same throughout, as the number of defeats changes only when
        // the fight is won.
        state.damageDealt += Amount(bout.defender.damageTaken);
        gladiator.pitFight = state;
        combat = combatRecord(
            bout, "DRAW", pit->name + " bleeds, but stands. Pay for the next stage and finish it.");
    }

    // After a draw this is the stage to pay for next; a fight that has ended leaves pitFight
    // empty, and the next one starts from stage 1.
    combat.insert(Record{
        {"stage", gladiator.pitFight ? state.stage : 1},
        {"defender_id", pit->id},
        {"gains_loss", gains.text()},
        {"CHALLENGER_WINS", bout.attackerRounds()},
        {"DUELIST_WINS", bout.defenderRounds()},
    });
    // The last blow can take health below zero, which is shown as 0.
    const Record vigor{{"DP_VIGOR", std::max(bout.defender.health, 0.0)},
                       {"DP_VIGOR_MAX", bout.defender.maxHealth}};
    return accepted(call, gladiator,
                    {{"COMBAT", combat},
                     {"DUEL", vigor},
                     {"PITS", pitRows(call.world)},
                     {"TIMER", timerRecord(call, gladiator)}});
}

} // namespace

Rows pitRows(const World &world)
{
    return rowsOf(content().pitFighters, [&realm = world.realm()](const PitFighter &pit) {
        return Record{
            {"id", pit.id},
            {"pid", pit.id},
            {"name", pit.name},
            {"duels_won", pit.slain + realm.pitKills[pit.id]},
            {"duels_lost", pit.defeats + realm.pitDefeats[pit.id]},
            {"duels_cost", pit.cost},
            {"cost", pit.cost},
        };
    });
}

Procedures pitProcedures()
{
    return {{"combatPitsDuelForge", combatPits, Nonce::Last}};
}

} // namespace server

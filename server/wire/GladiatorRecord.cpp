/*
 * Builds the blocks that describe one gladiator to the game: the full record, the timers and the
 * catalogues. The full record is merged from four parts, for identity, progress, belongings and
 * career, and `accepted` adds it to the reply of a call that succeeded. Lists travel as one text
 * with commas between entries, and the helpers at the top write those texts. Nothing here changes
 * the gladiator or the world, so a record shows them as they stand when it is built.
 */
#include "server/features/Combat.h"
#include "server/features/Growth.h"
#include "server/features/Rankings.h"
#include "server/wire/Records.h"

#include "com/models/rules/Progression.h"

namespace server {
namespace {

// An empty list gives an empty text. The entries are not escaped, so a comma within one would read
// as the start of another.
template <class List, class ToText>
QString joined(const List &list, ToText toText)
{
    QStringList texts;
    for (const auto &entry : list)
        texts.append(toText(entry));
    return texts.join(u',');
}

QString followersText(const Gladiator &gladiator)
{
    // The game finds a kind by its position, so ids that are not in use have entries too.
    QStringList entries;
    // The last follower must have the highest id, and the list must not be empty. With ids 1, 2
    // and 4, entry 3 is written too, which keeps 4 in fourth place.
    for (int id = 1; id <= content().followers.last().id; ++id)
        entries.append(tuple(id, gladiator.followers.value(id)));
    return entries.join(u',');
}

QString fragmentsText(const Gladiator &gladiator)
{
    // One entry for each colour, with a flag for each piece in order: holding purple_1 and
    // purple_3 gives "purple:1:0:1:0:0".
    return joined(mapColours, [&](const QString &colour) {
        QString entry = colour;
        for (int piece = 1; piece <= piecesPerMap; ++piece)
            entry += gladiator.fragments.contains(mapPiece(colour, piece)) ? ":1" : ":0";
        return entry;
    });
}

QString pitsText(const Gladiator &gladiator)
{
    // A gladiator has at most one pit fight, so at most one fighter shows its real stage and
    // "fighting"; the others show stage 1 and "_".
    return joined(content().pitFighters, [&fight = gladiator.pitFight](const PitFighter &fighter) {
        return fight && fight->fighter == fighter.id ? tuple(fighter.id, fight->stage, "fighting")
                                                     : tuple(fighter.id, 1, "_");
    });
}

// A stat must beat both others outright. Strength 10, quickness 10 and fortitude 5 pass none of
// the tests, since 10 is not above 10, and get the last answer.
QString appraisal(const Stats &stats)
{
    if (stats.strength > std::max(stats.quickness, stats.fortitude))
        return "Victorinus says this one trusts to strength. Wear your thickest armor.";
    if (stats.quickness > std::max(stats.strength, stats.fortitude))
        return "Victorinus says this one is quick. Make every blow count.";
    if (stats.fortitude > std::max(stats.strength, stats.quickness))
        return "Victorinus says this one is a wall. Bring an overpowering weapon.";
    return "Victorinus says this one has no weakness, and no great strength either.";
}

Seconds pitSecondsLeft(const Call &call, const Gladiator &gladiator)
{
    return gladiator.pitFight ? gladiator.pitFight->ends - call.now : 0;
}

Record identity(const World &world, const Gladiator &gladiator)
{
    // Null when no ludus has this name, as for a gladiator without one; the background and emblem
    // are then sent empty.
    const Ludus *ludus = world.ludi.find(gladiator.ludus);
    const auto postId = [](const Post &post) { return QString::number(post.id); };
    return {
        {"upd_name", gladiator.name},
        {"upd_class", gladiator.gladiatorClass},
        {"upd_gender", gladiator.gender},
        {"upd_avatar", gladiator.avatar},
        {"upd_title", gladiator.title},
        {"upd_title_list", gladiator.titles.join(u':')},
        {"upd_spec", appraisal(gladiator.stats)},
        {"upd_promouid", gladiator.account.promoCode},
        {"upd_updates_list", gladiator.account.newsRead.join(u',')},
        {"upd_ludus", gladiator.ludus},
        {"upd_ludus_bg", ludus ? ludus->background : QString()},
        {"upd_ludus_fg", ludus ? ludus->emblem : QString()},
        {"upd_news_list", joined(gladiator.tribune, postId)},
        {"upd_tribune_last_post", gladiator.lastPostRead},
        // Carried by every record, though nothing here moves them.
        {"upd_active", 1},
        {"upd_cycle", 0},
        {"upd_alignment", 0},
        {"upd_exp_story", 0},
        {"upd_exp_arena", 0},
        {"upd_last_story", ""},
        {"upd_curr_chapter", 0},
        {"upd_achievements_list", ""},
        {"upd_upkeep", 0},
    };
}

// Skills and tasks are listed from the content, not from what the gladiator has begun, so an
// untouched one still has its entry, with default values.
Record progress(const Gladiator &gladiator)
{
    const auto skillEntry = [&](const Skill &skill) {
        return tuple(skill.uid, gladiator.skills.value(skill.uid));
    };
    const auto taskEntry = [&](const Task &task) {
        const TaskProgress done = gladiator.tasks.value(task.id);
        return tuple(task.id, done.rank, done.percent);
    };
    return {
        {"upd_level", gladiator.level},
        {"upd_experience", gladiator.experience},
        {"upd_vigor", gladiator.vigor.value},
        {"upd_vigor_max", gladiator.vigor.max},
        {"upd_willpower", gladiator.willpower.value},
        {"upd_willpower_max", gladiator.willpower.max},
        {"upd_endurance", gladiator.endurance.value},
        {"upd_endurance_max", gladiator.endurance.max},
        {"upd_strength", gladiator.stats.strength},
        {"upd_quickness", gladiator.stats.quickness},
        {"upd_fortitude", gladiator.stats.fortitude},
        {"upd_stat_points", gladiator.statPoints},
        {"upd_skill_points", gladiator.skillPoints},
        {"upd_skills_spent", joined(content().skills, skillEntry)},
        {"upd_tasks_list", joined(content().tasks, taskEntry)},
        {"upd_total_tasks", gladiator.tally.tasks},
    };
}

Record belongings(const Gladiator &gladiator)
{
    const QString cardIds =
        joined(gladiator.cards.keys(), [](int id) { return QString::number(id); });
    Record record{
        {"upd_coins", gladiator.coins},
        {"upd_coffers", gladiator.coffers},
        {"upd_tokens", gladiator.tokens},
        {"upd_tokens_exchanged", gladiator.tokensExchanged},
        {"upd_income", baseIncome(gladiator)},
        {"upd_followers_list", followersText(gladiator)},
        {"upd_stockpile", stockText(gladiator.materials)},
        {"upd_fragments", fragmentsText(gladiator)},
        {"upd_chests", gladiator.chests[Rarity::Common]},
        {"upd_chests_unco", gladiator.chests[Rarity::Uncommon]},
        {"upd_chests_rare", gladiator.chests[Rarity::Rare]},
        {"upd_chests_epic", gladiator.chests[Rarity::Epic]},
        {"upd_theatre_shows_remaining", gladiator.account.theatreShows},
        {"upd_items", cardIds},
        {"upd_items_list", cardIds},
    };
    // Each area gets its key even when nothing is worn there, with an empty text.
    for (const QString &area : bodyAreas)
        record["upd_eq_" + area] = slotText(gladiator, area);
    return record;
}

Record career(const Call &call, const Gladiator &gladiator)
{
    // The combat figures come from the same kind of `Fighter` that is built from the gladiator and
    // the world, not from stored fields.
    const Fighter fighter = fighterOf(call.world, gladiator);
    // Rounds to one decimal: 12.37 becomes 123.7, then 124, then 12.4.
    const auto tenths = [](double figure) { return std::round(figure * 10) / 10; };
    return {
        {"primus", primusOf(call.world).name},
        {"upd_rank", rankOf(call.world, gladiator)},
        {"upd_fame", gladiator.fame},
        {"upd_total_fights", gladiator.tally.fights},
        {"upd_win", gladiator.tally.wins},
        {"upd_loss", gladiator.tally.losses},
        {"upd_duels_won", gladiator.tally.duelsWon},
        {"upd_duels_lost", gladiator.tally.duelsLost},
        {"upd_kills", gladiator.tally.kills},
        {"upd_deaths", gladiator.tally.deaths},
        {"upd_marks_list", gladiator.marks.join(u',')},
        {"upd_pits", pitsText(gladiator)},
        {"upd_pits_timer", pitSecondsLeft(call, gladiator)},
        {"upd_curr_fight", gladiator.pitFight ? QString::number(gladiator.pitFight->fighter) : ""},
        {"upd_damage", tenths(fighter.damage)},
        {"upd_mitigation", tenths(fighter.baseMitigation + fighter.extraMitigation)},
        {"upd_parry", tenths(fighter.parry)},
        {"upd_dodge", tenths(fighter.dodge)},
        {"upd_crit", tenths(fighter.critical)},
        {"upd_critbonus", tenths(fighter.criticalDamage)},
    };
}

} // namespace

Record gladiatorRecord(const Call &call, const Gladiator &gladiator)
{
    // The four parts share no key, so their order does not matter. A key added to two of them
    // would keep the value of the later one.
    Record record = identity(call.world, gladiator);
    record.insert(progress(gladiator));
    record.insert(belongings(gladiator));
    record.insert(career(call, gladiator));
    return record;
}

// Call this after the last change to the gladiator, because the record is taken at once. An
// UPDATED or GLADIATOR block already in `blocks` is replaced.
Record accepted(const Call &call, const Gladiator &gladiator, Record blocks)
{
    blocks["UPDATED"] = outcome("OK");
    blocks["GLADIATOR"] = gladiatorRecord(call, gladiator);
    return blocks;
}

Record timerRecord(const Call &call, const Gladiator &gladiator)
{
    const rules::Intervals intervals = intervalsOf(gladiator);
    // Seconds until the next gain, or 0 when nothing is running. The interval loses its fraction:
    // since 1000, interval 300.7 and now 1100 give 1000 + 300 - 1100 = 200.
    const auto left = [&](bool running, Seconds since, double interval) {
        return running ? since + Seconds(interval) - call.now : 0;
    };
    // A full pool has nothing to wait for and so reports 0, whatever its `since` holds.
    const auto next = [&](const Pool &pool, double interval) {
        return left(pool.value < pool.max, pool.since, interval);
    };
    return {
        {"vigor", next(gladiator.vigor, intervals.vigor)},
        {"willpower", next(gladiator.willpower, intervals.willpower)},
        {"endurance", next(gladiator.endurance, intervals.endurance)},
        {"income", left(baseIncome(gladiator) > 0, gladiator.incomeSince, intervals.income)},
        {"pits", pitSecondsLeft(call, gladiator)},
    };
}

Record catalogues(const Call &call, const Gladiator &gladiator)
{
    // The tasks are asked for at level 1 or above, while the arena gets the level as it is.
    const int level = levelOf(gladiator);
    Record blocks{
        {"ITEMS", cardRows(gladiator)},
        {"MYEQ", equipmentRows(gladiator)},
        {"FOLLOWERS", followerRows()},
        {"TASKS", taskRows(std::max(level, 1))},
        {"ARENA", opponentRows(call, level, gladiator.marks)},
        {"PITS", pitRows(call.world)},
    };
    // The block is left out altogether when the gladiator's ludus is not found.
    if (const Ludus *ludus = call.world.ludi.find(gladiator.ludus))
        blocks["LUDUS"] = ludusSummary(*ludus);
    return blocks;
}

// Entries follow the order of `allMaterials`, and a stocked id that is not in that list is not
// sent.
QString stockText(const Stock &stock)
{
    // The game keeps its old count of a material that is left out, so none is.
    return joined(allMaterials, [&](const QString &id) { return tuple(id, stock.value(id)); });
}

} // namespace server

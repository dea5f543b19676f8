// The gladiator record, and the part of Model that takes the player's own gladiator from it.

#include "com/models/GladiatorRecord.h"
#include "com/models/Model.h"
#include "com/models/rules/Progression.h"
#include "com/utils/Shell.h"
#include "platform/Platform.h"

#include <cmath>

namespace {

// Pairs each key of the block with the field that takes its number; the constructor walks the
// table. The last four, from level on but for none of the others, are missing from `numberFields`,
// because the read functions below work with them instead of copying them. A number that Model
// takes unchanged needs a row in both tables.
constexpr std::pair<const char *, double GladiatorRecord::*> numberKeys[] = {
    {"upd_tokens_exchanged", &GladiatorRecord::tokens_exchanged},
    {"upd_duels_won", &GladiatorRecord::duels_won},
    {"upd_duels_lost", &GladiatorRecord::duels_lost},
    {"upd_coins", &GladiatorRecord::coins},
    {"upd_tokens", &GladiatorRecord::tokens},
    {"upd_coffers", &GladiatorRecord::coffers},
    {"upd_experience", &GladiatorRecord::experience},
    {"upd_willpower_max", &GladiatorRecord::willpower_max},
    {"upd_vigor_max", &GladiatorRecord::vigor_max},
    {"upd_endurance_max", &GladiatorRecord::endurance_max},
    {"upd_willpower", &GladiatorRecord::willpower},
    {"upd_vigor", &GladiatorRecord::vigor},
    {"upd_endurance", &GladiatorRecord::endurance},
    {"upd_theatre_shows_remaining", &GladiatorRecord::theatre_shows_remaining},
    {"upd_chests", &GladiatorRecord::chests},
    {"upd_chests_epic", &GladiatorRecord::chests_epic},
    {"upd_chests_rare", &GladiatorRecord::chests_rare},
    {"upd_chests_unco", &GladiatorRecord::chests_unco},
    {"upd_rank", &GladiatorRecord::rank},
    {"upd_alignment", &GladiatorRecord::alignment},
    {"upd_exp_story", &GladiatorRecord::exp_story},
    {"upd_exp_arena", &GladiatorRecord::exp_arena},
    {"upd_stat_points", &GladiatorRecord::stat_points},
    {"upd_fame", &GladiatorRecord::fame},
    {"upd_win", &GladiatorRecord::win},
    {"upd_loss", &GladiatorRecord::loss},
    {"upd_kills", &GladiatorRecord::kills},
    {"upd_deaths", &GladiatorRecord::deaths},
    {"upd_total_tasks", &GladiatorRecord::total_tasks},
    {"upd_total_fights", &GladiatorRecord::total_fights},
    {"upd_strength", &GladiatorRecord::strength},
    {"upd_fortitude", &GladiatorRecord::fortitude},
    {"upd_quickness", &GladiatorRecord::quickness},
    {"upd_upkeep", &GladiatorRecord::upkeep},
    {"upd_level", &GladiatorRecord::level},
    {"upd_skill_points", &GladiatorRecord::skill_points},
    {"upd_income", &GladiatorRecord::income},
    {"upd_tribune_last_post", &GladiatorRecord::tribune_last_post},
};

// "primus" is the one key without the "upd_" prefix, and "upd_class" goes to `clss` because
// `class` is a C++ keyword. Class, active and pits timer have no row in `textFields`:
// updateGladiator and readPits interpret them.
constexpr std::pair<const char *, QString GladiatorRecord::*> textKeys[] = {
    {"upd_name", &GladiatorRecord::name},
    {"upd_ludus", &GladiatorRecord::ludus},
    {"upd_title", &GladiatorRecord::title},
    {"upd_title_list", &GladiatorRecord::title_list},
    {"upd_curr_fight", &GladiatorRecord::curr_fight},
    {"upd_pits", &GladiatorRecord::pits},
    {"upd_avatar", &GladiatorRecord::avatar},
    {"upd_gender", &GladiatorRecord::gender},
    {"upd_promouid", &GladiatorRecord::promouid},
    {"upd_cycle", &GladiatorRecord::cycle},
    {"upd_last_story", &GladiatorRecord::last_story},
    {"upd_curr_chapter", &GladiatorRecord::curr_chapter},
    {"upd_tasks_list", &GladiatorRecord::tasks_list},
    {"upd_items_list", &GladiatorRecord::items_list},
    {"upd_news_list", &GladiatorRecord::news_list},
    {"upd_marks_list", &GladiatorRecord::marks_list},
    {"upd_achievements_list", &GladiatorRecord::achievements_list},
    {"upd_followers_list", &GladiatorRecord::followers_list},
    {"upd_eq_head", &GladiatorRecord::eq_head},
    {"upd_eq_chest", &GladiatorRecord::eq_chest},
    {"upd_eq_legs", &GladiatorRecord::eq_legs},
    {"upd_eq_feet", &GladiatorRecord::eq_feet},
    {"upd_eq_arms", &GladiatorRecord::eq_arms},
    {"upd_eq_hands", &GladiatorRecord::eq_hands},
    {"upd_eq_mainhand", &GladiatorRecord::eq_mainhand},
    {"upd_eq_offhand", &GladiatorRecord::eq_offhand},
    {"upd_mitigation", &GladiatorRecord::mitigation},
    {"upd_parry", &GladiatorRecord::parry},
    {"upd_damage", &GladiatorRecord::damage},
    {"upd_crit", &GladiatorRecord::crit},
    {"upd_dodge", &GladiatorRecord::dodge},
    {"upd_critbonus", &GladiatorRecord::critbonus},
    {"primus", &GladiatorRecord::primus},
    {"upd_class", &GladiatorRecord::clss},
    {"upd_spec", &GladiatorRecord::spec},
    {"upd_ludus_bg", &GladiatorRecord::ludus_bg},
    {"upd_ludus_fg", &GladiatorRecord::ludus_fg},
    {"upd_active", &GladiatorRecord::active},
    {"upd_pits_timer", &GladiatorRecord::pits_timer},
};

// These are split into lists as they are read. "upd_items" here is not "upd_items_list" above: the
// first ends up in Model's forgedItems, the second stays one text and becomes ownedArmoryItems.
constexpr std::pair<const char *, QStringList GladiatorRecord::*> listKeys[] = {
    {"upd_stockpile", &GladiatorRecord::stockpile},
    {"upd_items", &GladiatorRecord::items},
    {"upd_fragments", &GladiatorRecord::fragments},
    {"upd_skills_spent", &GladiatorRecord::skills_spent},
    {"upd_updates_list", &GladiatorRecord::updates_list},
};

// What of the record the player's own state takes as it stands.
constexpr std::pair<double GladiatorRecord::*, ModelField<double> Model::*> numberFields[] = {
    {&GladiatorRecord::tokens_exchanged, &Model::tokensExchanged},
    {&GladiatorRecord::duels_won, &Model::currentDuelsWon},
    {&GladiatorRecord::duels_lost, &Model::currentDuelsLost},
    {&GladiatorRecord::coins, &Model::currentCoin},
    {&GladiatorRecord::tokens, &Model::currentTokens},
    {&GladiatorRecord::coffers, &Model::currentCoffers},
    {&GladiatorRecord::experience, &Model::currentXP},
    {&GladiatorRecord::willpower_max, &Model::currentMaxWillpower},
    {&GladiatorRecord::vigor_max, &Model::currentMaxVigor},
    {&GladiatorRecord::endurance_max, &Model::currentMaxEndurance},
    {&GladiatorRecord::willpower, &Model::currentWillpower},
    {&GladiatorRecord::vigor, &Model::currentVigor},
    {&GladiatorRecord::endurance, &Model::currentEndurance},
    {&GladiatorRecord::theatre_shows_remaining, &Model::theatreShows},
    {&GladiatorRecord::chests, &Model::currChests},
    {&GladiatorRecord::chests_epic, &Model::currChestsEpic},
    {&GladiatorRecord::chests_rare, &Model::currChestsRare},
    {&GladiatorRecord::chests_unco, &Model::currChestsUnco},
    {&GladiatorRecord::rank, &Model::currentRank},
    {&GladiatorRecord::alignment, &Model::currentAlignmentScore},
    {&GladiatorRecord::exp_story, &Model::currentExpStory},
    {&GladiatorRecord::exp_arena, &Model::currentExpArena},
    {&GladiatorRecord::stat_points, &Model::currentStatPoints},
    {&GladiatorRecord::fame, &Model::currentFame},
    {&GladiatorRecord::win, &Model::currentWins},
    {&GladiatorRecord::loss, &Model::currentLoss},
    {&GladiatorRecord::kills, &Model::currentKills},
    {&GladiatorRecord::deaths, &Model::currentDeaths},
    {&GladiatorRecord::total_tasks, &Model::totalTasks},
    {&GladiatorRecord::total_fights, &Model::totalFights},
    {&GladiatorRecord::strength, &Model::currentStrength},
    {&GladiatorRecord::fortitude, &Model::currentFortitude},
    {&GladiatorRecord::quickness, &Model::currentQuickness},
    {&GladiatorRecord::upkeep, &Model::currentUpkeep},
};

// Later steps of updateGladiator read several of these back from Model, among them ludus, avatar,
// pitsProgress and newsList, so this table has to be copied before they run.
constexpr std::pair<QString GladiatorRecord::*, ModelField<QString> Model::*> textFields[] = {
    {&GladiatorRecord::name, &Model::gladiatorName},
    {&GladiatorRecord::ludus, &Model::ludus},
    {&GladiatorRecord::title, &Model::currentTitle},
    {&GladiatorRecord::title_list, &Model::titleList},
    {&GladiatorRecord::curr_fight, &Model::currPitFight},
    {&GladiatorRecord::pits, &Model::pitsProgress},
    {&GladiatorRecord::avatar, &Model::avatar},
    {&GladiatorRecord::gender, &Model::gender},
    {&GladiatorRecord::promouid, &Model::promoUID},
    {&GladiatorRecord::cycle, &Model::adCycle},
    {&GladiatorRecord::last_story, &Model::currentStoryUID},
    {&GladiatorRecord::curr_chapter, &Model::currentStoryChapter},
    {&GladiatorRecord::tasks_list, &Model::tasksList},
    {&GladiatorRecord::items_list, &Model::ownedArmoryItems},
    {&GladiatorRecord::news_list, &Model::newsList},
    {&GladiatorRecord::marks_list, &Model::marksList},
    {&GladiatorRecord::achievements_list, &Model::achievementsList},
    {&GladiatorRecord::followers_list, &Model::followersList},
    {&GladiatorRecord::eq_head, &Model::currentHeadEQ},
    {&GladiatorRecord::eq_chest, &Model::currentChestEQ},
    {&GladiatorRecord::eq_legs, &Model::currentLegsEQ},
    {&GladiatorRecord::eq_feet, &Model::currentFeetEQ},
    {&GladiatorRecord::eq_arms, &Model::currentArmsEQ},
    {&GladiatorRecord::eq_hands, &Model::currentHandsEQ},
    {&GladiatorRecord::eq_mainhand, &Model::currentMainhandEQ},
    {&GladiatorRecord::eq_offhand, &Model::currentOffhandEQ},
    {&GladiatorRecord::mitigation, &Model::currDmgMitigation},
    {&GladiatorRecord::parry, &Model::currParry},
    {&GladiatorRecord::damage, &Model::currDmg},
    {&GladiatorRecord::crit, &Model::currCrit},
    {&GladiatorRecord::dodge, &Model::currDodge},
    {&GladiatorRecord::critbonus, &Model::currCritBonus},
    {&GladiatorRecord::primus, &Model::primus},
};

} // namespace

// The two flags are settled first because updateGladiator decides by them whether the other fields
// mean anything. `hasName` asks whether the name is null, not what its text says.
GladiatorRecord::GladiatorRecord(const CallResult &block)
    : isRecord(block.value().table() != nullptr)
    , hasName(!block["upd_name"].isNull())
{
    // Each row holds a pointer to a member, so `this->*field` is the very field named in the
    // table, such as `coins` for "upd_coins".
    for (const auto &[key, field] : numberKeys)
        this->*field = block[key].number();
    for (const auto &[key, field] : textKeys)
        this->*field = block[key].text();
    for (const auto &[key, field] : listKeys)
        this->*field = block[key].list();
}

GladiatorRecord GladiatorRecord::of(const CallResult &reply)
{
    // A reply without this block still gives a record, but one whose `isRecord` is false, which
    // updateGladiator ignores.
    return GladiatorRecord(reply["GLADIATOR"]);
}

// Brings the player's state in line with a record. Plain values are copied first, then the values
// derived from them, and listeners are told last. `checkLevel` decides whether a level newly
// reached may be announced.
void Model::updateGladiator(const GladiatorRecord &record, bool checkLevel)
{
    // Only a record can say that the gladiator is gone; a missing or garbled block cannot.
    if (!record.isRecord)
        return;
    // This returns before the test of the rebirth name below, so a name held for rebirth outlives
    // the loss of the gladiator.
    if (!record.hasName) {
        forgetGladiator();
        return;
    }
    // The old gladiator's records keep coming while the player chooses the new class and name.
    if (record.name != *holdNameForRebirth)
        holdNameForRebirth = "";

    // Both sides are member pointers: the row for coins amounts to `currentCoin = record.coins`.
    for (const auto &[key, field] : numberFields)
        this->*field = record.*key;
    for (const auto &[key, field] : textFields)
        this->*field = record.*key;
    // Has to precede readSkills and chkAvatar, which both read the class back from Model. It also
    // raises LOAD_GLADIATOR_CLASS, at a point where the derived values below still belong to the
    // previous record.
    setGladiatorClass(record.clss);
    // A gladiator reborn, ousted or never admitted has no ludus whose crest and members to show.
    if (ludus->isEmpty()) {
        // With a ludus, these fields are left alone here, since the record carries no member
        // lists; updateLudus and takeLudus fill them.
        lanista = ludusLogo = "";
        ludusMemberArr = ludusEldersArr = QStringList();
    }
    forgedItems = record.items;
    // This flag and the next can be switched on by a record but not off: a later record without an
    // avatar, or with another `active`, leaves them true.
    useCharData = useCharData || !avatar->isEmpty();
    use_fb = use_fb || record.active == u"2";
    // Takes the stat points of "upd_stat_points". The points left for skills are a separate count,
    // currentSkillPoints, worked out in readSkills.
    unusedSkillPoints = currentStatPoints;

    readStockpile(record);
    readPits(record);
    readFragments(record);
    readSkills(record);
    readLevel(record, checkLevel);
    countUnreadPosts(record);

    // Needs the avatar, the class and both vigor values of this record, because it also sets the
    // damage marks.
    chkAvatar();
    // Comes last so that whoever hears STATUS_UPDATE finds the whole record taken over.
    dispatchUpdates();
}

// Empties the name both in the store and in memory, then leads the player to the welcome screen.
// With the stored name empty, the next start looks for a rebirth that was broken off.
void Model::forgetGladiator()
{
    // Writes straight to the store because Model::saveGameData would reset the other saved values
    // along with this key.
    guarded([] { platform().store->write({{"zevacharacter", ""}}); });
    gladiatorName = "";
    shell().goTo(ScreenId::WelcomeView);
}

// An entry such as "stone:12" sets g_stone to 12. A material that the record does not list keeps
// its amount, and an id outside the table of stocks is skipped.
void Model::readStockpile(const GladiatorRecord &record)
{
    for (const QString &entry : record.stockpile) {
        // `split` returns at least one part even for an empty entry, so `first()` has something to
        // return.
        const QStringList parts = entry.split(':');
        if (ModelField<double> *stock = stockField(parts.first(), false))
            *stock = toNumber(parts.value(1));
    }
}

// Decides from the timer and the fighters' entries together whether a pit fight is running. It
// reads `pitsProgress`, which updateGladiator has just copied from this record.
void Model::readPits(const GladiatorRecord &record)
{
    // The third part of "id:stage:state" is the state, and "_" there means that this fighter is
    // idle: "4:2:_" does not count as under way.
    const auto isUnderWay = [](const QString &entry) { return entry.section(':', 2, 2) != u"_"; };
    pitFightUnderWay =
        record.pits_timer != u"0" && std::ranges::any_of(pitsProgress->split(','), isUnderWay);
    // The shown time is cleared only when nothing runs, so a countdown in progress keeps its text
    // when a new record arrives.
    if (!pitFightUnderWay)
        currPitTime = "";
}

// The whole split entry goes into the map of its colour, with the colour itself in place 0:
// "red:1:0" makes map_red the list "red", "1", "0", and the pieces begin at place 1. A colour
// without an entry keeps its former list.
void Model::readFragments(const GladiatorRecord &record)
{
    map_fragments = record.fragments;
    for (const QString &entry : *map_fragments) {
        const QStringList parts = entry.split(':');
        if (ModelField<QStringList> *map = mapField(parts.first()))
            *map = parts;
    }
}

// Spent points come as "skill:points" entries. With 10 skill points and the entries "sk_income:3"
// and "sk_spirit:2", 5 have been spent and currentSkillPoints becomes 5.
void Model::readSkills(const GladiatorRecord &record)
{
    currentSkillsSpent = record.skills_spent;
    double spent = 0;
    for (const QString &entry : *currentSkillsSpent) {
        const QStringList parts = entry.split(':');
        // The tree has to be filled before the rules below are asked, because `skillPoints` looks
        // the points up in it.
        m_currentSkillsTree.insert(parts.first(), parts.value(1, "0"));
        spent += toNumber(parts.value(1));
    }
    currentSkillPoints = record.skill_points - spent;

    currentIncome =
        rules::income(record.income, skillPoints("sk_income"), skillPoints("sk_altruist"));
    // The intervals depend on the class as well as on two skills, so the class must already be
    // that of this record.
    const rules::Intervals seconds =
        rules::intervals(*gladiatorClass, skillPoints("sk_athletic"), skillPoints("sk_spirit"));
    recoverEndurance = seconds.endurance;
    recoverWillpower = seconds.willpower;
    recoverCoin = seconds.income;
    // recoverCoin keeps the seconds while this text is in minutes: 1800 seconds give 30.
    incomeTimer = toText(seconds.income / 60);
}

// Works the level out from the experience instead of taking the server's `level`, which serves
// only for the comparison at the end.
void Model::readLevel(const GladiatorRecord &record, bool checkLevel)
{
    // Experience that is no number arrives as NaN and has no place on the level curve; the level
    // and its bounds then stay as they were.
    if (!std::isfinite(*currentXP))
        return;
    const rules::Level reached = rules::levelCurve(currentXP);
    currentLevel = reached.level;
    nlXP = reached.band;
    nlTXP = reached.nextThreshold;

    // A level above the recorded one has been newly reached: if the curve gives 8 and the record
    // says 7, the player levels up, and with 8 in both nothing happens.
    if (checkLevel && reached.level > record.level) {
        // The cached blocks are marked stale before the shell is told, so that a screen opened
        // from there already knows to load afresh.
        m_updateArmory = m_updateFollowers = m_updateTasks = m_updateArsenal = m_updateArena = true;
        shell().levelUp();
    }
}

// Counts the news ids above the last one read: with "14,15,17" and 15 as the last read, one post
// is unread. If either side is NaN the comparison is false and the post is not counted.
void Model::countUnreadPosts(const GladiatorRecord &record)
{
    const double lastRead = record.tribune_last_post;
    unreadTribunePosts = double(std::ranges::count_if(
        splitList(newsList), [lastRead](const QString &id) { return toNumber(id) > lastRead; }));
}

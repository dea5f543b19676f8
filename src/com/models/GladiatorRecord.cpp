// The part of Model that reads the server's description of the player's gladiator.

#include "com/models/Model.h"
#include "com/models/rules/Progression.h"
#include "com/utils/Shell.h"
#include "platform/Platform.h"

#include <cmath>

namespace {

constexpr std::pair<const char *, ModelField<double> Model::*> numberFields[] = {
    {"upd_tokens_exchanged", &Model::tokensExchanged},
    {"upd_duels_won", &Model::currentDuelsWon},
    {"upd_duels_lost", &Model::currentDuelsLost},
    {"upd_coins", &Model::currentCoin},
    {"upd_tokens", &Model::currentTokens},
    {"upd_coffers", &Model::currentCoffers},
    {"upd_experience", &Model::currentXP},
    {"upd_willpower_max", &Model::currentMaxWillpower},
    {"upd_vigor_max", &Model::currentMaxVigor},
    {"upd_endurance_max", &Model::currentMaxEndurance},
    {"upd_willpower", &Model::currentWillpower},
    {"upd_vigor", &Model::currentVigor},
    {"upd_endurance", &Model::currentEndurance},
    {"upd_theatre_shows_remaining", &Model::theatreShows},
    {"upd_chests", &Model::currChests},
    {"upd_chests_epic", &Model::currChestsEpic},
    {"upd_chests_rare", &Model::currChestsRare},
    {"upd_chests_unco", &Model::currChestsUnco},
    {"upd_rank", &Model::currentRank},
    {"upd_alignment", &Model::currentAlignmentScore},
    {"upd_exp_story", &Model::currentExpStory},
    {"upd_exp_arena", &Model::currentExpArena},
    {"upd_stat_points", &Model::currentStatPoints},
    {"upd_fame", &Model::currentFame},
    {"upd_win", &Model::currentWins},
    {"upd_loss", &Model::currentLoss},
    {"upd_kills", &Model::currentKills},
    {"upd_deaths", &Model::currentDeaths},
    {"upd_total_tasks", &Model::totalTasks},
    {"upd_total_fights", &Model::totalFights},
    {"upd_strength", &Model::currentStrength},
    {"upd_fortitude", &Model::currentFortitude},
    {"upd_quickness", &Model::currentQuickness},
    {"upd_upkeep", &Model::currentUpkeep},
};

constexpr std::pair<const char *, ModelField<QString> Model::*> textFields[] = {
    {"upd_name", &Model::gladiatorName},
    {"upd_ludus", &Model::ludus},
    {"upd_title", &Model::currentTitle},
    {"upd_title_list", &Model::titleList},
    {"upd_curr_fight", &Model::currPitFight},
    {"upd_pits", &Model::pitsProgress},
    {"upd_avatar", &Model::avatar},
    {"upd_gender", &Model::gender},
    {"upd_promouid", &Model::promoUID},
    {"upd_cycle", &Model::adCycle},
    {"upd_last_story", &Model::currentStoryUID},
    {"upd_curr_chapter", &Model::currentStoryChapter},
    {"upd_tasks_list", &Model::tasksList},
    {"upd_items_list", &Model::ownedArmoryItems},
    {"upd_news_list", &Model::newsList},
    {"upd_marks_list", &Model::marksList},
    {"upd_achievements_list", &Model::achievementsList},
    {"upd_followers_list", &Model::followersList},
    {"upd_eq_head", &Model::currentHeadEQ},
    {"upd_eq_chest", &Model::currentChestEQ},
    {"upd_eq_legs", &Model::currentLegsEQ},
    {"upd_eq_feet", &Model::currentFeetEQ},
    {"upd_eq_arms", &Model::currentArmsEQ},
    {"upd_eq_hands", &Model::currentHandsEQ},
    {"upd_eq_mainhand", &Model::currentMainhandEQ},
    {"upd_eq_offhand", &Model::currentOffhandEQ},
    {"upd_mitigation", &Model::currDmgMitigation},
    {"upd_parry", &Model::currParry},
    {"upd_damage", &Model::currDmg},
    {"upd_crit", &Model::currCrit},
    {"upd_dodge", &Model::currDodge},
    {"upd_critbonus", &Model::currCritBonus},
    {"primus", &Model::primus},
};

} // namespace

void Model::updateGladiator(const CallResult &record, bool checkLevel)
{
    // Only a record can say that the gladiator is gone; a missing or garbled block cannot.
    if (!record.value().table())
        return;
    if (record["upd_name"].isNull()) {
        forgetGladiator();
        return;
    }
    // The old gladiator's records keep coming while the player chooses the new class and name.
    if (record["upd_name"].text() != *holdNameForRebirth)
        holdNameForRebirth = "";

    for (const auto &[key, field] : numberFields)
        this->*field = record[key].number();
    for (const auto &[key, field] : textFields)
        this->*field = record[key].text();
    setGladiatorClass(record["upd_class"].text());
    // A gladiator reborn, ousted or never admitted has no ludus whose crest and members to show.
    if (ludus->isEmpty()) {
        lanista = ludusLogo = "";
        ludusMemberArr = ludusEldersArr = QStringList();
    }
    forgedItems = record["upd_items"].list();
    useCharData = useCharData || !avatar->isEmpty();
    use_fb = use_fb || record["upd_active"].text() == u"2";
    unusedSkillPoints = currentStatPoints;

    readStockpile(record);
    readPits(record);
    readFragments(record);
    readSkills(record);
    readLevel(record, checkLevel);
    countUnreadPosts(record);

    chkAvatar();
    dispatchUpdates();
}

void Model::forgetGladiator()
{
    guarded([] { platform().store->write({{"zevacharacter", ""}}); });
    gladiatorName = "";
    shell().goTo(ScreenId::WelcomeView);
}

void Model::readStockpile(const CallResult &record)
{
    for (const QString &entry : record["upd_stockpile"].list()) {
        const QStringList parts = entry.split(':');
        if (ModelField<double> *stock = stockField(parts.first(), false))
            *stock = toNumber(parts.value(1));
    }
}

void Model::readPits(const CallResult &record)
{
    const auto isUnderWay = [](const QString &entry) { return entry.section(':', 2, 2) != u"_"; };
    pitFightUnderWay = record["upd_pits_timer"].text() != u"0"
                       && std::ranges::any_of(pitsProgress->split(','), isUnderWay);
    if (!pitFightUnderWay)
        currPitTime = "";
}

void Model::readFragments(const CallResult &record)
{
    map_fragments = record["upd_fragments"].list();
    for (const QString &entry : *map_fragments) {
        const QStringList parts = entry.split(':');
        if (ModelField<QStringList> *map = mapField(parts.first()))
            *map = parts;
    }
}

void Model::readSkills(const CallResult &record)
{
    currentSkillsSpent = record["upd_skills_spent"].list();
    double spent = 0;
    for (const QString &entry : *currentSkillsSpent) {
        const QStringList parts = entry.split(':');
        m_currentSkillsTree.insert(parts.first(), parts.value(1, "0"));
        spent += toNumber(parts.value(1));
    }
    currentSkillPoints = record["upd_skill_points"].number() - spent;

    currentIncome = rules::income(record["upd_income"].number(), skillPoints("sk_income"),
                                  skillPoints("sk_altruist"));
    const rules::Intervals seconds =
        rules::intervals(*gladiatorClass, skillPoints("sk_athletic"), skillPoints("sk_spirit"));
    recoverEndurance = seconds.endurance;
    recoverWillpower = seconds.willpower;
    recoverCoin = seconds.income;
    incomeTimer = toText(seconds.income / 60);
}

void Model::readLevel(const CallResult &record, bool checkLevel)
{
    if (!std::isfinite(*currentXP))
        return;
    const rules::Level reached = rules::levelCurve(currentXP);
    currentLevel = reached.level;
    nlXP = reached.band;
    nlTXP = reached.nextThreshold;

    if (checkLevel && reached.level > record["upd_level"].number()) {
        m_updateArmory = m_updateFollowers = m_updateTasks = m_updateArsenal = m_updateArena = true;
        shell().levelUp();
    }
}

void Model::countUnreadPosts(const CallResult &record)
{
    const double lastRead = record["upd_tribune_last_post"].number();
    unreadTribunePosts = double(std::ranges::count_if(
        splitList(newsList), [lastRead](const QString &id) { return toNumber(id) > lastRead; }));
}

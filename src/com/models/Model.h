#pragma once

#include "com/models/RuleTables.h"
#include "com/utils/EventDispatcher.h"
#include "platform/Billing.h"

#include <QMap>

class QJSEngine;
class QQmlEngine;

/// The one game state: the gladiator as the server last described it, what follows from that, and
/// what the screens keep between visits. Every screen reads and writes it.
class Model : public EventDispatcher, public RuleTables
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static Model &instance();
    static Model *create(QQmlEngine *, QJSEngine *);

    /// Applies the GLADIATOR block of a reply; a reply without one changes nothing. With
    /// `checkLevel`, a level above the record's own is confirmed with the server.
    void updateGladiator(const CallResult &record, bool checkLevel = false);
    /// Caches those of the blocks ITEMS, MYEQ, FOLLOWERS, TASKS, ARENA and PITS that a reply holds.
    void cacheBlocks(const CallResult &reply);
    enum class Crest { Take, Keep };
    /// Takes the members, buildings, bonuses and lanista from row 0 of a LUDUS block, and the crest
    /// too unless it is to be kept, as after an officer's order.
    void updateLudus(const CallResult &summary, Crest crest = Crest::Take);

    /// A fresh nonce of ten digits.
    double getHash() const;

    /// The stored value, "0" when there is none, or the empty text when the store is unreadable.
    QString getGameData(const QString &key) const;
    /// Saving "zevacharacter" also resets what was stored for the character before.
    void saveGameData(const QString &key, const QString &value);

    /// Puts the player's look and wounds on the figure.
    void chkAvatar() const;
    void updateDmg() const;

    bool chkLudusMember(const QString &name) const;
    bool chkLudusElders(const QString &name) const;

    void setGladiatorClass(const QString &name);
    void dispatchUpdates();
    void resetButtons();

    /// 0 for a skill that no record has named.
    double skillPoints(const QString &uid) const;
    /// The `g_` or the `l_` field of a material; null for an id that is no material.
    Field<double> *gladiatorStock(QStringView materialId);
    Field<double> *ludusStock(QStringView materialId);
    /// The `map_` field of a colour; null for an unknown colour.
    Field<QStringList> *mapOfColour(QStringView colour);

    // Identity and look.
    FIELD(QString, gladiatorName)
    FIELD(QString, gladiatorClass)
    FIELD(QString, avatar)
    FIELD(QString, gender)
    FIELD(QString, primus)
    FIELD(QString, currentTitle)
    FIELD(QString, titleList)
    FIELD(QString, myPlayerID, "-")
    FIELD(QString, holdNameForRebirth)
    FIELD(QString, promoUID)
    FIELD(QString, currentStringTitle)
    FIELD(bool, useCharData)

    // Progress, money and points.
    FIELD(double, currentLevel)
    FIELD(double, currentXP)
    FIELD(double, nlXP)
    FIELD(double, nlTXP)
    FIELD(double, currentCoin)
    FIELD(double, currentCoffers)
    FIELD(double, currentTokens)
    FIELD(double, tokensExchanged)
    FIELD(double, currentFame)
    FIELD(double, currentRank)
    FIELD(double, currentStatPoints)
    FIELD(double, unusedSkillPoints)
    FIELD(double, currentSkillPoints)
    FIELD(double, currentIncome)
    FIELD(double, currentUpkeep)
    FIELD(QString, incomeTimer, "60")
    FIELD(QStringList, currentSkillsSpent)
    QMap<QString, QString> currentSkillsTree;

    // Stats and energies.
    FIELD(double, currentStrength)
    FIELD(double, currentFortitude)
    FIELD(double, currentQuickness)
    FIELD(double, currentVigor, 100)
    FIELD(double, currentMaxVigor, 100)
    FIELD(double, currentWillpower, 20)
    FIELD(double, currentMaxWillpower, 20)
    FIELD(double, currentEndurance, 3)
    FIELD(double, currentMaxEndurance, 3)
    FIELD(QString, currDmgMitigation, "0")
    FIELD(QString, currParry, "0")
    FIELD(QString, currDmg, "0")
    FIELD(QString, currCrit, "0")
    FIELD(QString, currDodge, "0")
    FIELD(QString, currCritBonus, "0")

    // Seconds for each point or payment, and seconds left of each as the last load gave them.
    FIELD(double, recoverVigor, 180)
    FIELD(double, recoverWillpower, 180)
    FIELD(double, recoverEndurance, 300)
    FIELD(double, recoverCoin, 3600)
    FIELD(double, remainingVigorTime)
    FIELD(double, remainingWillpowerTime)
    FIELD(double, remainingEnduranceTime)
    FIELD(double, remainingIncomeTime)
    FIELD(double, remainingPitTime)

    // The pits. `currPitTime` is empty while no fight is running.
    FIELD(QString, currPitTime)
    FIELD(QString, currPitFight)
    FIELD(QString, pitsProgress)
    FIELD(bool, pitFightUnderWay)

    // The career.
    FIELD(double, currentDuelsWon)
    FIELD(double, currentDuelsLost)
    FIELD(double, currentWins)
    FIELD(double, currentLoss)
    FIELD(double, currentKills)
    FIELD(double, currentDeaths)
    FIELD(double, totalTasks)
    FIELD(double, totalFights)
    FIELD(double, currentAlignmentScore)
    FIELD(double, currentExpStory)
    FIELD(double, currentExpArena)
    FIELD(QString, currentStoryUID)
    FIELD(QString, currentStoryChapter, "0")
    FIELD(QString, achievementsList)

    // Equipment, lists and counts.
    FIELD(QString, currentHeadEQ)
    FIELD(QString, currentChestEQ)
    FIELD(QString, currentArmsEQ)
    FIELD(QString, currentHandsEQ)
    FIELD(QString, currentLegsEQ)
    FIELD(QString, currentFeetEQ)
    FIELD(QString, currentMainhandEQ)
    FIELD(QString, currentOffhandEQ)
    FIELD(QString, ownedArmoryItems)
    FIELD(QString, followersList)
    FIELD(QString, tasksList)
    FIELD(QString, marksList)
    FIELD(QString, newsList)
    FIELD(QStringList, forgedItems)
    FIELD(QStringList, map_fragments)
    FIELD(QStringList, map_red)
    FIELD(QStringList, map_purple)
    FIELD(QStringList, map_green)
    FIELD(QStringList, map_yellow)
    FIELD(QStringList, map_blue)
    FIELD(double, unreadTribunePosts)
    FIELD(double, currChests)
    FIELD(double, currChestsUnco)
    FIELD(double, currChestsRare)
    FIELD(double, currChestsEpic)
    FIELD(double, theatreShows)

    // The gladiator's materials, then the ludus's.
    FIELD(double, g_stone)
    FIELD(double, g_wood)
    FIELD(double, g_straw)
    FIELD(double, g_brick)
    FIELD(double, g_iron)
    FIELD(double, g_damascus)
    FIELD(double, g_copper)
    FIELD(double, g_cloth)
    FIELD(double, g_leather)
    FIELD(double, g_rope)
    FIELD(double, g_oak)
    FIELD(double, g_mahogany)
    FIELD(double, g_silver)
    FIELD(double, g_gold)
    FIELD(double, g_barbs)
    FIELD(double, g_bronze)
    FIELD(double, g_sharpen)
    FIELD(double, g_spikes)
    FIELD(double, l_stone)
    FIELD(double, l_wood)
    FIELD(double, l_straw)
    FIELD(double, l_brick)
    FIELD(double, l_iron)
    FIELD(double, l_damascus)
    FIELD(double, l_copper)
    FIELD(double, l_cloth)
    FIELD(double, l_leather)
    FIELD(double, l_rope)
    FIELD(double, l_oak)
    FIELD(double, l_mahogany)
    FIELD(double, l_silver)
    FIELD(double, l_gold)
    FIELD(double, l_barbs)
    FIELD(double, l_bronze)
    FIELD(double, l_sharpen)
    FIELD(double, l_spikes)

    // Cached reply blocks. A flag that is true tells the screen to fetch its block again.
    CallResult armoryObj, arsenalObj, arenaObj, tasksObj, followersObj, pitsObj, faqsObj;
    bool updateArmory = true;
    bool updateArsenal = true;
    bool updateArena = true;
    bool updateTasks = true;
    bool updateFollowers = true;
    bool updatePits = true;
    bool updateFaqs = true;
    CallResult arenaSeason;

    // The player's ludus.
    FIELD(QString, ludus)
    FIELD(QString, lanista)
    FIELD(QString, ludusLogo)
    FIELD(QString, dailyMsg)
    FIELD(QStringList, ludusMemberArr)
    FIELD(QStringList, ludusEldersArr)
    FIELD(double, ludusLvl)
    FIELD(double, institute)
    FIELD(double, gym)
    FIELD(double, track)
    FIELD(double, messhall)
    FIELD(double, quarters)
    FIELD(double, offensiveBonus)
    FIELD(double, defensiveBonus)

    // What the server's settings tune.
    FIELD(double, rdcst, 3)
    FIELD(double, exchngcst)
    FIELD(double, bountyCost, 1)
    FIELD(double, ludusCreationCost, 50)
    FIELD(double, adVersion)
    FIELD(QStringList, conscript_data)
    FIELD(QStringList, seasonData)
    FIELD(QString, allowExtraVideo, "1")
    FIELD(QString, interstitialAndroidID)
    FIELD(QString, interstitialiOSID)
    FIELD(QString, updateURL)
    FIELD(bool, use_fb, true)
    FIELD(bool, offertokens)
    FIELD(bool, showOfferwall)
    FIELD(bool, offerwallFound)
    CallResult locale;
    /// The ludus's perks: a table for each level of its main building, a row for each style.
    StyleTables offensiveStyleArr, defensiveStyleArr;

    // The state of the phone's services.
    FIELD(bool, IABReady)
    FIELD(bool, interstitialInitiated)
    FIELD(bool, altInterstitialInitiated)
    FIELD(bool, rewardPlayer)
    FIELD(bool, ratingPromptActive)
    FIELD(bool, allowNotifications, true)
    FIELD(QString, currAdScreen)
    FIELD(QString, adCycle)
    FIELD(QString, deviceType)
    std::optional<QList<Purchase>> myPurchases;

    // Navigation, and hints that one screen leaves for the next.
    FIELD(QString, currentScreen)
    FIELD(QString, goToBypass)
    FIELD(QString, tribuneDefender)
    FIELD(QString, tutorialOverride)
    FIELD(bool, useArenaSearch)
    FIELD(bool, autoBuy)
    FIELD(bool, initialLoad)
    FIELD(bool, firstLoad, true)
    FIELD(bool, newsPostHold)
    FIELD(bool, reloadLudus)
    FIELD(bool, holdViewEnemy)
    CallResult holdViewEnemyObj;

private:
    Model();

    void forgetGladiator();
    void readStockpile(const CallResult &record);
    void readPits(const CallResult &record);
    void readFragments(const CallResult &record);
    void readSkills(const CallResult &record);
    void readLevel(const CallResult &record, bool checkLevel);
    void countUnreadPosts(const CallResult &record);

    QPropertyNotifier m_keepRebirth;
};

#pragma once

#include "com/models/GladiatorRecord.h"
#include "com/models/LudusRecords.h"
#include "com/models/RuleTables.h"
#include "com/utils/EventDispatcher.h"
#include "platform/Billing.h"

#include <QMap>

class Model;
class QJSEngine;
class QQmlEngine;

template <class T>
using ModelField = OwnedField<T, Model>;

/// A field of the game state: everyone reads and observes it, and only Model assigns it.
#define MODEL_FIELD(Type, name, ...) OWNED_FIELD(Model, Type, name, __VA_ARGS__)

/// The one game state: the gladiator as the server last described it, what follows from that, and
/// what the screens keep between visits. Every screen reads it; it changes only through its own
/// operations, which take a reply's record or name the change.
class Model : public EventDispatcher, public RuleTables
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static Model &instance();
    static Model *create(QQmlEngine *, QJSEngine *);

    /// Applies a gladiator's record, as `GladiatorRecord::of(reply)` reads it; a block that is
    /// no record changes nothing.
    void updateGladiator(const GladiatorRecord &record, bool checkLevel = false);

    /// The blocks of a reply that the screens keep between visits. A block that is not yet cached
    /// or was made stale by a record is fetched again by its screen.
    enum class Block { Armory, Arsenal, Arena, Tasks, Followers, Pits, Faqs };
    /// Caches those of the blocks ITEMS, MYEQ, FOLLOWERS, TASKS, ARENA and PITS that a reply holds,
    /// each as the whole that its screen would fetch.
    void cacheBlocks(const CallResult &reply);
    enum class ReloadFlag { Clear, Keep };
    /// Keeps a block for its screen. The reload flag is cleared by a reply that is the block as its
    /// screen would fetch it (the load, the level-up, the screen's own request); the store's chest
    /// offers and the forge bring the cards as well, and keep the flag as it was.
    void cache(Block which, const CallResult &block, ReloadFlag flag = ReloadFlag::Clear);
    /// The screen has shown what the block holds, and needs not fetch it again.
    void markCached(Block which);

    enum class Crest { Take, Keep };
    /// Takes the members, buildings, bonuses and lanista from row 0 of a LUDUS block, and the crest
    /// too unless it is to be kept, as after an officer's order.
    void updateLudus(const CallResult &summary, Crest crest = Crest::Take);
    /// What the load gives of the ludus: that summary, and the message of the day.
    void loadLudus(const CallResult &summary);
    /// Takes the members and officers alone from a LUDUS row.
    void updateLudusRoster(const CallResult &summary);
    /// Takes the ludus as its own screen reads it: the replies to founding and joining do not
    /// describe it, so this is the first news of it.
    void takeLudus(const LudusDetailsRecord &ludus, const QStringList &memberNames);
    /// The gladiator has left the ludus.
    void leaveLudus();
    void setLudusLogo(const QString &crest);
    void markTribuneRead();

    /// Takes the seconds left of each countdown from a TIMER block.
    void takeTimers(const CallResult &timers);
    enum class Countdown { Endurance, Willpower, Vigor, Income, Pit };
    /// The seconds left of a countdown as the last load gave them, once: then it reads 0.
    double takeCountdown(Countdown which);
    void startPitCountdown(double seconds);
    /// One point of an energy has come back.
    void regainPoint(Countdown energy);
    /// The income of an interval has been paid.
    void payIncome();
    /// Empty while no pit fight is running.
    void setPitTime(const QString &time);
    /// A season numbered 0 is none, and leaves the last one.
    void takeArenaSeason(const CallResult &season);

    /// Takes the texts of the game, and the ludus's perks that are written in them.
    void takeLocale(const CallResult &locale);
    /// Takes the prices and switches of the server's settings; an empty value means that the
    /// server gives none, and leaves what was.
    void takeSettings(const CallResult &settings);
    /// The offer network pays in tokens; outside Apple it also shows its wall.
    void useOfferTokens(bool onApple);
    /// The offer network is connected; outside Apple it also shares on Facebook.
    void offerNetworkConnected(bool onApple);
    void setOfferwallFound(bool found);
    void setAllowNotifications(bool allowed);
    void setRatingPromptActive(bool active);
    void setDeviceType(const QString &type);
    void setUpdateURL(const QString &url);
    void setIABReady(bool ready);
    void setMyPurchases(const QList<Purchase> &owned);
    void setInterstitialInitiated(bool initiated);
    void setAltInterstitialInitiated(bool initiated);
    void setRewardPlayer(bool reward);
    void setCurrAdScreen(const QString &screen);

    void setGladiatorName(const QString &name);
    /// Keeps the gladiator's name until the new one is made, across a restart too.
    void keepNameForRebirth();
    void forgetNameForRebirth();
    void setMyPlayerID(const QString &id);

    /// The screen that is shown, by its class.
    void enterScreen(const QString &className);
    /// The first load is under way until its first screen is shown.
    void startInitialLoad();
    void endInitialLoad();
    void setGoToBypass(const QString &screen);
    void setTribuneDefender(const QString &defender);
    void setTutorialOverride(const QString &stage);
    void setNewsPostHold(bool hold);
    void setReloadLudus(bool reload);
    void setAutoBuy(bool autoBuy);
    /// The gladiator whom the search found, for the profile to show without asking again.
    void holdViewEnemyRecord(const GladiatorRecord &record);
    /// The record that the search left, once.
    GladiatorRecord takeViewEnemyRecord();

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
    const ModelField<double> *gladiatorStock(QStringView materialId) const;
    const ModelField<double> *ludusStock(QStringView materialId) const;
    /// The `map_` field of a colour; null for an unknown colour.
    const ModelField<QStringList> *mapOfColour(QStringView colour) const;

    // Cached reply blocks. A flag that is true tells the screen to fetch its block again.
    const CallResult &armoryObj() const { return m_armoryObj; }
    const CallResult &arsenalObj() const { return m_arsenalObj; }
    const CallResult &arenaObj() const { return m_arenaObj; }
    const CallResult &tasksObj() const { return m_tasksObj; }
    const CallResult &followersObj() const { return m_followersObj; }
    const CallResult &pitsObj() const { return m_pitsObj; }
    const CallResult &faqsObj() const { return m_faqsObj; }
    bool updateArmory() const { return m_updateArmory; }
    bool updateArsenal() const { return m_updateArsenal; }
    bool updateArena() const { return m_updateArena; }
    bool updateTasks() const { return m_updateTasks; }
    bool updateFollowers() const { return m_updateFollowers; }
    bool updatePits() const { return m_updatePits; }
    bool updateFaqs() const { return m_updateFaqs; }
    const CallResult &arenaSeason() const { return m_arenaSeason; }
    /// The number of the last season that had winners; 0 before any.
    double arenaSeasonNumber() const { return m_arenaSeason["SEASON"].number(); }
    const QMap<QString, QString> &currentSkillsTree() const { return m_currentSkillsTree; }
    const CallResult &locale() const { return m_locale; }
    /// The ludus's perks: a table for each level of its main building, a row for each style.
    const StyleTables &offensiveStyleArr() const { return m_offensiveStyleArr; }
    const StyleTables &defensiveStyleArr() const { return m_defensiveStyleArr; }
    const std::optional<QList<Purchase>> &myPurchases() const { return m_myPurchases; }

    // Identity and look.
    MODEL_FIELD(QString, gladiatorName)
    MODEL_FIELD(QString, gladiatorClass)
    MODEL_FIELD(QString, avatar)
    MODEL_FIELD(QString, gender)
    MODEL_FIELD(QString, primus)
    MODEL_FIELD(QString, currentTitle)
    MODEL_FIELD(QString, titleList)
    MODEL_FIELD(QString, myPlayerID, "-")
    MODEL_FIELD(QString, holdNameForRebirth)
    MODEL_FIELD(QString, promoUID)
    MODEL_FIELD(QString, currentStringTitle)
    MODEL_FIELD(bool, useCharData)

    // Progress, money and points.
    MODEL_FIELD(double, currentLevel)
    MODEL_FIELD(double, currentXP)
    MODEL_FIELD(double, nlXP)
    MODEL_FIELD(double, nlTXP)
    MODEL_FIELD(double, currentCoin)
    MODEL_FIELD(double, currentCoffers)
    MODEL_FIELD(double, currentTokens)
    MODEL_FIELD(double, tokensExchanged)
    MODEL_FIELD(double, currentFame)
    MODEL_FIELD(double, currentRank)
    MODEL_FIELD(double, currentStatPoints)
    MODEL_FIELD(double, unusedSkillPoints)
    MODEL_FIELD(double, currentSkillPoints)
    MODEL_FIELD(double, currentIncome)
    MODEL_FIELD(double, currentUpkeep)
    MODEL_FIELD(QString, incomeTimer, "60")
    MODEL_FIELD(QStringList, currentSkillsSpent)

    // Stats and energies.
    MODEL_FIELD(double, currentStrength)
    MODEL_FIELD(double, currentFortitude)
    MODEL_FIELD(double, currentQuickness)
    MODEL_FIELD(double, currentVigor, 100)
    MODEL_FIELD(double, currentMaxVigor, 100)
    MODEL_FIELD(double, currentWillpower, 20)
    MODEL_FIELD(double, currentMaxWillpower, 20)
    MODEL_FIELD(double, currentEndurance, 3)
    MODEL_FIELD(double, currentMaxEndurance, 3)
    MODEL_FIELD(QString, currDmgMitigation, "0")
    MODEL_FIELD(QString, currParry, "0")
    MODEL_FIELD(QString, currDmg, "0")
    MODEL_FIELD(QString, currCrit, "0")
    MODEL_FIELD(QString, currDodge, "0")
    MODEL_FIELD(QString, currCritBonus, "0")

    // Seconds for each point or payment, and seconds left of each as the last load gave them.
    MODEL_FIELD(double, recoverVigor, 180)
    MODEL_FIELD(double, recoverWillpower, 180)
    MODEL_FIELD(double, recoverEndurance, 300)
    MODEL_FIELD(double, recoverCoin, 3600)
    MODEL_FIELD(double, remainingVigorTime)
    MODEL_FIELD(double, remainingWillpowerTime)
    MODEL_FIELD(double, remainingEnduranceTime)
    MODEL_FIELD(double, remainingIncomeTime)
    MODEL_FIELD(double, remainingPitTime)

    // The pits. `currPitTime` is empty while no fight is running.
    MODEL_FIELD(QString, currPitTime)
    MODEL_FIELD(QString, currPitFight)
    MODEL_FIELD(QString, pitsProgress)
    MODEL_FIELD(bool, pitFightUnderWay)

    // The career.
    MODEL_FIELD(double, currentDuelsWon)
    MODEL_FIELD(double, currentDuelsLost)
    MODEL_FIELD(double, currentWins)
    MODEL_FIELD(double, currentLoss)
    MODEL_FIELD(double, currentKills)
    MODEL_FIELD(double, currentDeaths)
    MODEL_FIELD(double, totalTasks)
    MODEL_FIELD(double, totalFights)
    MODEL_FIELD(double, currentAlignmentScore)
    MODEL_FIELD(double, currentExpStory)
    MODEL_FIELD(double, currentExpArena)
    MODEL_FIELD(QString, currentStoryUID)
    MODEL_FIELD(QString, currentStoryChapter, "0")
    MODEL_FIELD(QString, achievementsList)

    // Equipment, lists and counts.
    MODEL_FIELD(QString, currentHeadEQ)
    MODEL_FIELD(QString, currentChestEQ)
    MODEL_FIELD(QString, currentArmsEQ)
    MODEL_FIELD(QString, currentHandsEQ)
    MODEL_FIELD(QString, currentLegsEQ)
    MODEL_FIELD(QString, currentFeetEQ)
    MODEL_FIELD(QString, currentMainhandEQ)
    MODEL_FIELD(QString, currentOffhandEQ)
    MODEL_FIELD(QString, ownedArmoryItems)
    MODEL_FIELD(QString, followersList)
    MODEL_FIELD(QString, tasksList)
    MODEL_FIELD(QString, marksList)
    MODEL_FIELD(QString, newsList)
    MODEL_FIELD(QStringList, forgedItems)
    MODEL_FIELD(QStringList, map_fragments)
    MODEL_FIELD(QStringList, map_red)
    MODEL_FIELD(QStringList, map_purple)
    MODEL_FIELD(QStringList, map_green)
    MODEL_FIELD(QStringList, map_yellow)
    MODEL_FIELD(QStringList, map_blue)
    MODEL_FIELD(double, unreadTribunePosts)
    MODEL_FIELD(double, currChests)
    MODEL_FIELD(double, currChestsUnco)
    MODEL_FIELD(double, currChestsRare)
    MODEL_FIELD(double, currChestsEpic)
    MODEL_FIELD(double, theatreShows)

    // The gladiator's materials, then the ludus's.
    MODEL_FIELD(double, g_stone)
    MODEL_FIELD(double, g_wood)
    MODEL_FIELD(double, g_straw)
    MODEL_FIELD(double, g_brick)
    MODEL_FIELD(double, g_iron)
    MODEL_FIELD(double, g_damascus)
    MODEL_FIELD(double, g_copper)
    MODEL_FIELD(double, g_cloth)
    MODEL_FIELD(double, g_leather)
    MODEL_FIELD(double, g_rope)
    MODEL_FIELD(double, g_oak)
    MODEL_FIELD(double, g_mahogany)
    MODEL_FIELD(double, g_silver)
    MODEL_FIELD(double, g_gold)
    MODEL_FIELD(double, g_barbs)
    MODEL_FIELD(double, g_bronze)
    MODEL_FIELD(double, g_sharpen)
    MODEL_FIELD(double, g_spikes)
    MODEL_FIELD(double, l_stone)
    MODEL_FIELD(double, l_wood)
    MODEL_FIELD(double, l_straw)
    MODEL_FIELD(double, l_brick)
    MODEL_FIELD(double, l_iron)
    MODEL_FIELD(double, l_damascus)
    MODEL_FIELD(double, l_copper)
    MODEL_FIELD(double, l_cloth)
    MODEL_FIELD(double, l_leather)
    MODEL_FIELD(double, l_rope)
    MODEL_FIELD(double, l_oak)
    MODEL_FIELD(double, l_mahogany)
    MODEL_FIELD(double, l_silver)
    MODEL_FIELD(double, l_gold)
    MODEL_FIELD(double, l_barbs)
    MODEL_FIELD(double, l_bronze)
    MODEL_FIELD(double, l_sharpen)
    MODEL_FIELD(double, l_spikes)

    // The player's ludus.
    MODEL_FIELD(QString, ludus)
    MODEL_FIELD(QString, lanista)
    MODEL_FIELD(QString, ludusLogo)
    MODEL_FIELD(QString, dailyMsg)
    MODEL_FIELD(QStringList, ludusMemberArr)
    MODEL_FIELD(QStringList, ludusEldersArr)
    MODEL_FIELD(double, ludusLvl)
    MODEL_FIELD(double, institute)
    MODEL_FIELD(double, gym)
    MODEL_FIELD(double, track)
    MODEL_FIELD(double, messhall)
    MODEL_FIELD(double, quarters)
    MODEL_FIELD(double, offensiveBonus)
    MODEL_FIELD(double, defensiveBonus)

    // What the server's settings tune.
    MODEL_FIELD(double, rdcst, 3)
    MODEL_FIELD(double, exchngcst)
    MODEL_FIELD(double, bountyCost, 1)
    MODEL_FIELD(double, ludusCreationCost, 50)
    MODEL_FIELD(double, adVersion)
    MODEL_FIELD(QStringList, conscript_data)
    MODEL_FIELD(QStringList, seasonData)
    MODEL_FIELD(QString, allowExtraVideo, "1")
    MODEL_FIELD(QString, interstitialAndroidID)
    MODEL_FIELD(QString, interstitialiOSID)
    MODEL_FIELD(QString, updateURL)
    MODEL_FIELD(bool, use_fb, true)
    MODEL_FIELD(bool, offertokens)
    MODEL_FIELD(bool, showOfferwall)
    MODEL_FIELD(bool, offerwallFound)

    // The state of the phone's services.
    MODEL_FIELD(bool, IABReady)
    MODEL_FIELD(bool, interstitialInitiated)
    MODEL_FIELD(bool, altInterstitialInitiated)
    MODEL_FIELD(bool, rewardPlayer)
    MODEL_FIELD(bool, ratingPromptActive)
    MODEL_FIELD(bool, allowNotifications, true)
    MODEL_FIELD(QString, currAdScreen)
    MODEL_FIELD(QString, adCycle)
    MODEL_FIELD(QString, deviceType)

    // Navigation, and hints that one screen leaves for the next.
    MODEL_FIELD(QString, currentScreen)
    MODEL_FIELD(QString, goToBypass)
    MODEL_FIELD(QString, tribuneDefender)
    MODEL_FIELD(QString, tutorialOverride)
    MODEL_FIELD(bool, useArenaSearch)
    MODEL_FIELD(bool, autoBuy)
    MODEL_FIELD(bool, initialLoad)
    MODEL_FIELD(bool, firstLoad, true)
    MODEL_FIELD(bool, newsPostHold)
    MODEL_FIELD(bool, reloadLudus)
    MODEL_FIELD(bool, holdViewEnemy)

private:
    friend class ModelStage;

    Model();

    template <class T>
    static void assign(ModelField<T> &field, const T &value)
    {
        field = value;
    }
    ModelField<double> *stockField(QStringView materialId, bool ofLudus);
    ModelField<QStringList> *mapField(QStringView colour);
    struct Cached
    {
        CallResult Model::*block;
        bool Model::*stale;
    };
    static Cached cachedOf(Block which);

    void forgetGladiator();
    void readStockpile(const GladiatorRecord &record);
    void readPits(const GladiatorRecord &record);
    void readFragments(const GladiatorRecord &record);
    void readSkills(const GladiatorRecord &record);
    void readLevel(const GladiatorRecord &record, bool checkLevel);
    void countUnreadPosts(const GladiatorRecord &record);

    CallResult m_armoryObj, m_arsenalObj, m_arenaObj, m_tasksObj, m_followersObj, m_pitsObj,
        m_faqsObj;
    bool m_updateArmory = true;
    bool m_updateArsenal = true;
    bool m_updateArena = true;
    bool m_updateTasks = true;
    bool m_updateFollowers = true;
    bool m_updatePits = true;
    bool m_updateFaqs = true;
    CallResult m_arenaSeason;
    QMap<QString, QString> m_currentSkillsTree;
    CallResult m_locale;
    StyleTables m_offensiveStyleArr, m_defensiveStyleArr;
    std::optional<QList<Purchase>> m_myPurchases;
    GladiatorRecord m_holdViewEnemyObj;

    QPropertyNotifier m_keepRebirth;
};

#pragma once

#include "server/state/Json.h"
#include "server/state/Kinds.h"

namespace server {

/// An energy that returns with time.
struct Pool
{
    Amount value = 0;
    Amount max = 0;
    /// When the wait for the next point began.
    Seconds since = 0;
    JSON_FIELDS(value, max, since)

    void fill() { value = max; }
    double percent() const { return 100.0 * double(value) / double(max); }
};

struct Stats
{
    Amount strength = 0;
    Amount quickness = 0;
    Amount fortitude = 0;
    JSON_FIELDS(strength, quickness, fortitude)
};

struct TaskProgress
{
    /// From 1; one past the last rank once that is mastered.
    int rank = 1;
    int percent = 0;
    JSON_FIELDS(rank, percent)
};

struct OwnedCard
{
    int rank = 1;
    int duplicates = 0;
    /// Forges done at the current rank.
    int forges = 0;
    /// All forges ever done, by kind ("dmg", "pro" and so on).
    QMap<QString, int> forged;
    JSON_FIELDS(rank, duplicates, forges, forged)
};

struct Post
{
    Amount id = 0;
    QString sender;
    QString category;
    QString html;
    Seconds time = 0;
    JSON_FIELDS(id, sender, category, html, time)
};

struct Satchel
{
    QString kind;
    Amount amount = 0;
    Rarity rarity = Rarity::Common;
    JSON_FIELDS(kind, amount, rarity)
};

/// A pit fight between two of its stages.
struct PitFight
{
    int fighter = 0;
    int stage = 1;
    Amount damageDealt = 0;
    Seconds ends = 0;
    JSON_FIELDS(fighter, stage, damageDealt, ends)
};

/// A beaten opponent who has begged for mercy.
struct Missio
{
    QString defender;
    Amount fameWon = 0;
    Amount fameLost = 0;
    /// The player has been shown the choice, so a further attack is the killing blow.
    bool choosing = false;
    JSON_FIELDS(defender, fameWon, fameLost, choosing)
};

/// The card found last, which may still be sold back, or exchanged once.
struct Find
{
    int card = 0;
    int copies = 0;
    bool exchanged = false;
    JSON_FIELDS(card, copies, exchanged)
};

struct Tally
{
    Amount tasks = 0;
    Amount fights = 0;
    Amount wins = 0;
    Amount losses = 0;
    Amount duelsWon = 0;
    Amount duelsLost = 0;
    Amount kills = 0;
    Amount deaths = 0;
    JSON_FIELDS(tasks, fights, wins, losses, duelsWon, duelsLost, kills, deaths)
};

/// What belongs to the player rather than the gladiator, and so outlives a rebirth.
struct Account
{
    QString gameCentreId;
    QString device;
    QString promoCode;
    QString transferCode;
    QStringList promosUsed;
    bool invited = false;
    QStringList orders;
    /// Android packs credited by order id, whose second report is still to come.
    QStringList unconsumedPacks;
    QStringList newsRead;
    qint64 lastVisitDay = 0;
    Amount visitStreak = 0;
    qint64 theatreDay = 0;
    Amount theatreShows = 0;
    JSON_FIELDS(gameCentreId, device, promoCode, transferCode, promosUsed, invited, orders,
                unconsumedPacks, newsRead, lastVisitDay, visitStreak, theatreDay, theatreShows)
};

struct Gladiator
{
    Amount id = 0;
    QString name;
    QString gladiatorClass;
    QString gender;
    QString avatar;
    /// Run by the server, not by a player.
    bool rival = false;
    Account account;
    /// The name of the gladiator that this one replaced, if any.
    QString rebornFrom;

    /// The level whose gains have been handed out; it trails the experience until confirmed.
    int level = 0;
    Amount experience = 0;
    Stats stats;
    Pool vigor;
    Pool willpower;
    Pool endurance;
    Amount statPoints = 0;
    /// Steps bought with stat points, by stat name.
    QMap<QString, Amount> training;
    /// Earned in all, spent or not.
    Amount skillPoints = 0;
    QMap<QString, int> skills;
    QString title;
    QStringList titles;
    QMap<int, TaskProgress> tasks;
    QMap<int, Amount> followers;
    Seconds incomeSince = 0;

    Amount coins = 0;
    Amount coffers = 0;
    Amount tokens = 0;
    Amount tokensExchanged = 0;
    Stock materials;
    QMap<Rarity, Amount> chests;
    /// Map pieces held, such as "red_3".
    QStringList fragments;
    /// Openings of the satchel picker that have been earned and not yet used.
    Amount satchelsOwed = 0;
    QList<Satchel> satchelsOffered;

    QMap<int, OwnedCard> cards;
    /// Card ids by body area.
    QMap<QString, int> equipped;
    std::optional<Find> lastFind;

    Amount fame = 0;
    Tally tally;
    /// When each recently beaten opponent was beaten.
    QMap<QString, Seconds> beaten;
    std::optional<Missio> missio;
    QStringList marks;
    std::optional<PitFight> pitFight;
    QMap<int, Amount> pitFightersSlain;

    QString ludus;
    Amount donations = 0;
    /// The ludus's message of the day as it was last shown, and on which day.
    QString messageSeen;
    qint64 messageSeenDay = 0;
    QList<Post> tribune;
    Amount lastPostRead = 0;

    JSON_FIELDS(id, name, gladiatorClass, gender, avatar, rival, account, rebornFrom, level,
                experience, stats, vigor, willpower, endurance, statPoints, training, skillPoints,
                skills, title, titles, tasks, followers, incomeSince, coins, coffers, tokens,
                tokensExchanged, materials, chests, fragments, satchelsOwed, satchelsOffered, cards,
                equipped, lastFind, fame, tally, beaten, missio, marks, pitFight, pitFightersSlain,
                ludus, donations, messageSeen, messageSeenDay, tribune, lastPostRead)
};

} // namespace server

#pragma once

#include "com/models/Rows.h"

/// What every list of gladiators says of one of them. A list leaves empty what it does not send.
struct ListedGladiator
{
    explicit ListedGladiator(const CallResult &row);

    QString nameLine() const;
    QString classLine() const { return "Level " + level + ' ' + clss; }

    QString name;
    QString title;
    QString level;
    QString fame;
    QString clss;
    QString avatar;
    QString gender;
    QString ludus;
    QString crest;

protected:
    /// The wanted list writes "null" for no title; the arena's opponents have none only when the
    /// title is empty or one blank.
    bool nullMeansNoTitle = true;
};

/// A row of the rankings. Its rank is its place in the list.
using RankingRecord = ListedGladiator;

/// A row of the wanted list.
struct BountyRecord : ListedGladiator
{
    explicit BountyRecord(const CallResult &row);

    /// Such as "500 coins & 5 tokens"; empty when nothing is staked.
    QString amount() const;

    bool hidden;
    QString payee;
    QString coins;
    QString tokens;
};

/// An opponent of the ARENA block.
struct ArenaOpponentRecord : ListedGladiator
{
    explicit ArenaOpponentRecord(const CallResult &row);

    bool isTutor;
    double rank;
    double vigor;
    double vigor_max;
    bool marked;
};

/// An entry of the ARENA block: the tutor's row itself, or a list whose row 0 is an opponent.
struct ArenaEntryRecord
{
    explicit ArenaEntryRecord(const CallResult &entry);

    /// The entry read as a row, which is the tutor's one.
    ArenaOpponentRecord asRow;
    /// The entry is a list with a row.
    bool holdsOpponent;
    ArenaOpponentRecord opponent;
};

/// One of the three best of a past season.
struct TributeRecord : ListedGladiator
{
    explicit TributeRecord(const CallResult &row);
    /// From the ARENASEASON block.
    static TributeRecord ofPlace(const CallResult &block, int place);

    double season;
    int place; ///< From 1 to 3.
};

/// The ARENASEASON block: the season that has ended, and its three best.
struct ArenaSeasonRecord
{
    explicit ArenaSeasonRecord(const CallResult &block);

    /// 0 for none.
    double season;
    /// From the first place to the third.
    QList<TributeRecord> podium;
};

/// The game's own wording of the bounty's alerts, from the texts that the load brings; a text that
/// they lack is empty.
struct BountyWording
{
    explicit BountyWording(const CallResult &locale);

    QString placedTitle;
    QString placedMessage;
    QString noFundsTitle;
    QString noFundsMessage;
    QString wantedTitle;
    QString wantedMessage;
};

/// A row of the PITS block.
struct PitFighterRecord
{
    explicit PitFighterRecord(const CallResult &row);

    QString id;
    bool isListed;
    QString name;
    QString duels_won;
    QString duels_lost;
    double duels_cost;
    double cost;
};

/// How far the gladiator has come against one pit fighter.
struct PitProgress
{
    /// `entries` has an "id:stage:state" for each fighter, in the order of their ids.
    PitProgress(const QString &entries, const QString &fighterId);

    QString stage = "1";
    bool isUnderWay = false;
};

#pragma once

#include "com/utils/CallResult.h"

/// A fighter's changes from one fight, "experience:coins:fame:tokens", as a card shows them.
struct GainsString
{
    explicit GainsString(const CallResult &field);

    QString exp;
    QString coins;
    QString fame;
    QString tokens;
    double fameChange = 0;
};

struct CombatRound
{
    int number;
    QString desc;
    QString winner;
};

/// The COMBAT and DUEL blocks: one fight of the arena or the pits.
struct FightReport
{
    explicit FightReport(const CallResult &reply);

    bool isVictory() const { return title == u"VICTORY"; }

    QString title;
    QString desc;
    QString stage;
    GainsString gains;
    GainsString defenderGains;
    QList<CombatRound> rounds;

    QString attacker;
    QString attackerWins;
    double attvigor;
    double attvigormax;

    QString defender;
    QString defender_id;
    QString defenderWins;
    QString defclass;
    QString defavatar;
    QString defgender;
    double defvigor;
    double defvigormax;
    /// The defender's vigor as the DUEL block has it.
    double duelVigor;
    double duelVigorMax;

    /// "KILLED", "MISSIO", "MISSIOFAILED", or anything else for a plain result.
    QString fate;
    bool winsChest;
    bool winsBounty;
    double bounty_tokens;
    double bounty_coins;

private:
    FightReport(const CallResult &combat, const CallResult &duel);
};

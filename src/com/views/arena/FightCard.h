#pragma once

#include "com/models/FightRecords.h"
#include "com/views/kit/DynamicHEAD.h"
#include "com/views/kit/RowList.h"
#include "com/views/kit/Theme.h"

/// One round of a fight.
class RoundLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    RoundLayout(QObject *parent, const CombatRound &round);

    FIELD(double, rndNum, 1)
    FIELD(QString, details)
    FIELD(QColor, rndColor)
};

/// What every result card shows of a fight: the two fighters, the verdict and the gains.
class FightCard : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    FIELD(QString, myID)
    FIELD(QString, stg)
    FIELD(QString, result)
    FIELD(QColor, resultColor, Theme::yellow)
    FIELD(bool, isVictory)
    FIELD(QString, details)

    FIELD(QString, attacker)
    FIELD(QString, defender)
    CHILD(DynamicHEAD, attHead)
    CHILD(DynamicHEAD, defHead)
    /// The rounds that the attacker and the defender won.
    FIELD(QString, cps)
    FIELD(QString, dps)
    /// "3 - 1", empty while the rounds are not known.
    FIELD(QString, score)

    FIELD(bool, showsGains, true)
    FIELD(QString, exp)
    FIELD(QString, coins)
    FIELD(QString, fame)
    FIELD(QString, tokens, "0")
    FIELD(bool, showsTokens)

    /// The rounds, on a card that lists them.
    CHILD(RowList, moduleLayout)

    Q_INVOKABLE virtual void initAttack();
    Q_INVOKABLE void quitAttack() { dispatchEvent(CustomEvent::QUIT_COMBAT); }

protected:
    FightCard(QObject *parent, const FightReport &report);

    void showDefender(const FightReport &report);
    /// Adds the score, the token change and the rounds.
    void showInFull(const FightReport &report);
};

/// The card of a duel in the Arena.
class ArenaDuelResultsLayout : public FightCard
{
    Q_OBJECT
    QML_VIEW
public:
    ArenaDuelResultsLayout(QObject *parent, const FightReport &report);

    void closeMe() { visible = false; }
};

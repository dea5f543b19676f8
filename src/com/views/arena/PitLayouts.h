#pragma once

#include "com/models/ArenaRecords.h"
#include "com/views/arena/FightCard.h"

/// A pit fighter, with the price of the next stage against them.
class PitFighterLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    PitFighterLayout(QObject *parent, const PitFighterRecord &fighter);

    FIELD(QString, myID)
    FIELD(QString, fighterName)
    FIELD(QString, winLbl)
    FIELD(QString, lossLbl)
    FIELD(QString, costLabel)
    FIELD(QString, stg, "1")
    FIELD(QString, stageText)
    /// Bright while the fighter's stage is under way.
    FIELD(QColor, stageColor)
    FIELD(double, myCost)
    FIELD(bool, isUnderWay)
    FIELD(bool, canAttack)
    CHILD(ClipHost, figure)

    Q_INVOKABLE void fight();
};

/// The card of one stage of a pit fight.
class DuelResultsLayout : public FightCard
{
    Q_OBJECT
    QML_VIEW
public:
    DuelResultsLayout(QObject *parent, const FightReport &report);

    CHILD(ClipHost, figure)
    /// The share of the pit fighter's vigor that is left.
    FIELD(double, vigorLeft)
    /// The price of the stage that is fought next.
    FIELD(double, myCost)
    /// Where the fight against the pit fighter stands now.
    FIELD(QString, fighterState)

    void closeMe();
};

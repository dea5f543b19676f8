#pragma once

#include "com/views/arena/FightCard.h"
#include "com/views/kit/DynamicSQ.h"

/// The card of a fight in the tabbed arena, with the choice to spare or kill a beaten opponent.
class CombatResultsLayout : public FightCard
{
    Q_OBJECT
    QML_VIEW
public:
    CombatResultsLayout(QObject *parent, const FightReport &report);

    FIELD(bool, canAttack, true)
    /// Whether the choice shows in place of the normal controls.
    FIELD(bool, offersMercy)
    FIELD(QString, missioNote, "The crowd waits on your thumb.")
    CHILD(DynamicSQ, mercyBttn, "SPARE")
    CHILD(DynamicSQ, withdraw, "WITHDRAW", "gray")

    /// Sets the controls for what became of the defender. False for a plain result.
    bool showFate(const QString &fate);
    /// Ends a practice fight with the trainer's words.
    void callOff(const QString &words);

    void initAttack() override;
    Q_INVOKABLE void initKill();
    Q_INVOKABLE void view();
    void showBounty();
    // For replies about a mark, which the card has no control to ask for yet.
    void onMark(const CallResult &reply) { m.updateGladiator(GladiatorRecord::of(reply)); }
    void onMarkRemove(const CallResult &reply) { onMark(reply); }
};

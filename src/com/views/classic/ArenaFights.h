#pragma once

#include "com/models/FightRecords.h"
#include "com/utils/CallNode.h"
#include "com/views/kit/RowList.h"

class CombatResultsLayout;

/// The fights of the tabbed arena, from the checks before one to the mercy or the kill after it.
/// It hears the events of the screen's rows and cards, and puts each card in the screen's list.
class ArenaFights : public QObject
{
    Q_OBJECT
public:
    ArenaFights(EventDispatcher *screen, RowList &list);

    /// Fights the defender that another screen has left in the Model.
    void initCombatFromTribune();
    /// Shows a reply on the card of the pits. No request is answered this way.
    void onCombatDuel(const CallResult &reply);

signals:
    /// A card is about to take the list.
    void cardComing();
    /// The fight is off, or over: the opponents should show again.
    void finished();
    /// Comes before the `finished` of a fight that ends in mercy.
    void spared();

private:
    bool chkReady() const;
    void initCombat(const FightChoice &fight);
    void send(const QString &defender, bool fromTribune, bool kill);
    void onNodeCombatArena(const CallResult &reply);
    void showCard(const FightReport &report);
    void endTutorial(CombatResultsLayout &card);
    void noMercy(const FightChoice &fight);
    void showMercy();
    void onShowMercy(const CallResult &reply);

    Model &m = Model::instance();
    RowList &m_list;
    CallNode CN{this};
    bool mercy = false;
    QString mercyDefender;
    double mercyFameAtt = 0;
    double mercyFameDef = 0;
};

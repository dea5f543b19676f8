#pragma once

#include "com/views/arena/GladiatorRow.h"
#include "com/views/kit/RowList.h"

/// An opponent of the tabbed arena.
class ArenaLayout : public GladiatorRow
{
    Q_OBJECT
    QML_VIEW
public:
    ArenaLayout(QObject *parent, const ArenaOpponentRecord &opponent);

    FIELD(QString, fameLbl)
    FIELD(double, ranking)

    void initAttack() override;
};

/// Whether the player is in one of the two practice fights against the tutor.
bool isInArenaTutorial();
/// Nobody fights, or is fought, on a tenth of their vigor.
bool isFitToFight(double vigor, double maxVigor);
/// Shows an opponent list, under the season bar, in place of all that the list holds.
void listOpponents(RowList &list, const CallResult &entries);

#pragma once

#include "com/views/arena/Podium.h"
#include "com/views/kit/RowList.h"

/// The three best gladiators of one past season.
class ArenaPastWinnersLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    ArenaPastWinnersLayout(QObject *parent, int season);

    FIELD(QString, ttl)
    CHILD(Podium, podium)
};

/// Shows the reply of getTributes, a panel for each season, in place of all that the list holds.
void listTributes(RowList &list, const CallResult &reply);

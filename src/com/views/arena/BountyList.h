#pragma once

#include "com/views/arena/GladiatorRow.h"
#include "com/views/kit/RowList.h"

/// The head of the wanted list.
class WantedDescLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    using Component::Component;
};

/// A gladiator with a price on their head.
class BountyPlayerLayout : public GladiatorRow
{
    Q_OBJECT
    QML_VIEW
public:
    BountyPlayerLayout(QObject *parent, const BountyRecord &record);

    FIELD(QString, payee)
    FIELD(QString, bounty)
    FIELD(QString, bountyIcon)

    void initAttack() override;
};

/// Shows the reply of getBounty in place of all that the list holds.
void listBounties(RowList &list, const CallResult &reply);

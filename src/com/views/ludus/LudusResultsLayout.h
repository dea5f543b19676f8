#pragma once

#include "com/views/ludus/JoinButton.h"
#include "com/views/ludus/LudusCard.h"

/// A ludus in the finder. A tap opens or closes its details.
class LudusResultsLayout : public LudusCard
{
    Q_OBJECT
    QML_VIEW
public:
    LudusResultsLayout(QObject *parent, const LudusListRecord &ludus, bool offersJoin);

    FIELD(bool, isOpen)
    CHILD(JoinButton, bttnJoin)

    Q_INVOKABLE void showLudus() { isOpen = !isOpen; }
};

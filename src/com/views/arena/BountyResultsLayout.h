#pragma once

#include "com/utils/Shell.h"
#include "com/views/kit/Overlay.h"

/// Tells what a bounty paid the player.
class BountyResultsLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    FIELD(double, tkn)
    FIELD(double, cns)

    void open(double tokens, double coins)
    {
        tkn = tokens;
        cns = coins;
    }
};

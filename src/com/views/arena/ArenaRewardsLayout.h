#pragma once

#include "com/views/arena/Podium.h"
#include "com/views/kit/Overlay.h"

/// Announces the winners of the season that has ended, once.
class ArenaRewardsLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    FIELD(double, asNum, 1)
    CHILD(Podium, podium)

    void open(const CallResult &season);
};

#pragma once

#include "com/views/arena/Podium.h"
#include "com/views/kit/Overlay.h"

/// Announces the winners of the season that has ended, once.
class ArenaRewardsLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    explicit ArenaRewardsLayout(QObject *parent);

    FIELD(double, asNum, 1)
    FIELD(QString, titleText)
    CHILD(Podium, podium)

    void open(const CallResult &season);
};

#pragma once

#include "com/views/kit/DynamicSQ.h"

#include <QDateTime>

/// The countdown to the end of the arena season, over the season's prizes.
class RewardsBarLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    explicit RewardsBarLayout(QObject *parent);

    /// The time left, "--" each until the first tick.
    FIELD(QString, daysText, "--")
    FIELD(QString, hoursText, "--")
    FIELD(QString, minsText, "--")
    FIELD(QString, secsText, "--")
    /// The player's own place, after "Your rank: ".
    FIELD(QString, rankText)

    CHILD(DynamicSQ, bttn)
    FIELD(bool, showsRewards)
    /// For each prize, its `rank`, and the texts of its `places`, `tokens` and `chests`.
    FIELD(QVariantList, prizes)

private:
    void updateTime();
    void expandRewards();

    QDateTime finalDate;
    /// The texts stay empty until its first tick, a second after the bar is made.
    Timer timer{1s, Timer::Repeating, [this] { updateTime(); }};
};

#pragma once

#include <QString>

// How a gladiator grows and recovers. The client computes these for display, the server for real.
namespace rules {

struct Level
{
    int level = 0;
    double band = 0;          ///< The experience that this level spans.
    double nextThreshold = 0; ///< The total experience at which the next level starts.
};

/// The level of a finite amount of experience. The bands grow as 22, 33, 55, 88...
Level levelCurve(double experience);

/// Seconds for a point of each energy, and between two payments of income.
struct Intervals
{
    double vigor = 180;
    double willpower = 180;
    double endurance = 300;
    double income = 3600;
};

Intervals intervals(QStringView gladiatorClass, double athleticPoints, double spiritPoints);

/// The coins paid each period, after the skills "sk_income" and "sk_altruist".
double income(double base, double incomePoints, double altruistPoints);

/// The willpower that a task takes, after the skill "sk_ironwill".
double taskCost(double cost, double ironwillPoints);

inline constexpr int highestTaskRank = 4;

/// What a task asks of a stat at a rank.
double taskNeed(double baseNeed, double rank);

} // namespace rules

#include "com/models/rules/Progression.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace rules {
namespace {

// The order of the products matters: servers round the same way.
double share(double amount, double points, double ratePerPoint)
{
    return std::floor(amount * (points * ratePerPoint));
}

} // namespace

Level levelCurve(double experience)
{
    double previousBand = 11;
    Level result{.level = 0, .band = 22, .nextThreshold = 22};
    while (experience >= result.nextThreshold && std::isfinite(result.nextThreshold)) {
        ++result.level;
        previousBand = std::exchange(result.band, result.band + previousBand);
        result.nextThreshold += result.band;
    }
    return result;
}

Intervals intervals(QStringView gladiatorClass, double athleticPoints, double spiritPoints)
{
    Intervals result;
    if (gladiatorClass == u"Slave")
        result.willpower = 120;
    else if (gladiatorClass == u"Freeman" || gladiatorClass == u"Amazon")
        result.endurance = 240;
    else if (gladiatorClass == u"Mercatores")
        result.income = 3000;

    result.endurance -= share(result.endurance, athleticPoints, 0.05);
    result.willpower -= share(result.willpower, spiritPoints, 0.05);
    return result;
}

double income(double base, double incomePoints, double altruistPoints)
{
    const double raised = base + share(base, incomePoints, 0.03);
    return raised - share(raised, altruistPoints, 0.05);
}

double taskCost(double cost, double ironwillPoints)
{
    return cost > 1 ? cost - ironwillPoints : cost;
}

double taskNeed(double baseNeed, double rank)
{
    if (rank > 1)
        return baseNeed + std::ceil(baseNeed / 4) * std::min<double>(rank, highestTaskRank);
    return baseNeed;
}

} // namespace rules

#pragma once

#include <QString>

#include <cmath>

// Stat points, followers and the baths.
namespace rules {

struct ClassGains
{
    int strength = 1;
    int quickness = 1;
    int fortitude = 4;
};

/// What a class starts with, and gains again at every level.
inline ClassGains classGains(QStringView gladiatorClass)
{
    if (gladiatorClass == u"Freeman")
        return {4, 1, 1};
    if (gladiatorClass == u"Mercatores")
        return {2, 2, 2};
    if (gladiatorClass == u"Amazon")
        return {1, 4, 1};
    return {};
}

inline constexpr int vigorPerStep = 10;
inline constexpr int pointsPerEnduranceStep = 2;

/// The highest maximum willpower that stat points can buy.
inline double willpowerCap(double level)
{
    return level * 3 + 20;
}

/// The coin price of one more follower, after the skill "sk_influence".
inline double followerPrice(double cost, double owned, double influencePoints)
{
    const double price = cost + std::floor(cost * 0.1 * owned);
    return price - std::floor(price * (influencePoints * 0.04));
}

inline double cleansePrice(double vigor, double maxVigor, double level)
{
    return maxVigor > vigor ? std::ceil(maxVigor - vigor) * level : 0;
}

} // namespace rules

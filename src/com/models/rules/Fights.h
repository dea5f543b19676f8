#pragma once

#include <array>
#include <cmath>

// The pits, bounties and arena seasons.
namespace rules {

inline double pitStagePrice(double basePrice, double stage)
{
    return stage > 1 ? basePrice + std::floor(basePrice * stage * 0.25) : basePrice;
}

inline constexpr int bountyCoinStep = 1000;
inline constexpr int bountyTokenStep = 5;
inline constexpr int mostMarks = 4;

struct SeasonPrize
{
    int firstPlace;
    int lastPlace;
    int tokens;
    int chests;
};

inline constexpr std::array seasonPrizes{SeasonPrize{1, 1, 250, 10}, SeasonPrize{2, 2, 150, 6},
                                         SeasonPrize{3, 3, 100, 4}, SeasonPrize{4, 10, 50, 2}};

} // namespace rules

#pragma once

// What it takes to raise a building of a ludus from its present level.
namespace rules {

inline constexpr int highestHallLevel = 10;

/// What the base amount of each material is multiplied by.
inline double buildingCostFactor(bool isMainHall, double level)
{
    const double next = level + 1;
    if (next >= (isMainHall ? 10 : 50))
        return next * 10;
    if (next >= (isMainHall ? 8 : 40))
        return next * 6;
    if (next >= (isMainHall ? 6 : 30))
        return next * 4;
    return next;
}

/// A building passes level 5 only with a main hall of level 1, and so on up to level 30.
inline bool waitsForHall(double level, double hallLevel)
{
    for (int hall = 1; hall <= 6; ++hall) {
        if (level == hall * 5)
            return hallLevel < hall;
    }
    return false;
}

} // namespace rules

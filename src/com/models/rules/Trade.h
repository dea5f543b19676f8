#pragma once

#include <QString>

#include <cmath>

// Prices at the temple, the coffers and the shop.
namespace rules {

// In tokens.
inline constexpr int chestPrice = 50;
inline constexpr int bundlePrice = 25;
inline constexpr int refillPrice = 10;
inline constexpr int resetPrice = 50;

/// The coin price of `count` tokens. Each costs 100 more than the one bought before it.
inline double exchangePrice(double count, double boughtBefore)
{
    return 1000 * count + 100 * (count * boughtBefore + count * (count - 1) / 2);
}

/// The coins that an item sells for.
inline double salePrice(double cost, QStringView rarity)
{
    if (rarity == u"unco")
        return 500;
    if (rarity == u"rare")
        return 1000;
    if (rarity == u"epic")
        return 2500;
    return std::ceil(cost / 2);
}

} // namespace rules

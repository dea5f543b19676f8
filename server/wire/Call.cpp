/*
 * Ends a call early by throwing its reply, and takes payments that go through whole or not at all.
 * Each refusal ends in the one throw in `refuseWith`, so code after a failed check never runs.
 */
#include "server/wire/Call.h"

#include <QDateTime>

#include <cmath>

namespace server {

qint64 Call::today() const
{
    return QDateTime::fromSecsSinceEpoch(now).date().toJulianDay();
}

void refuse(const QString &why)
{
    const Record error{{"title", "The Gods Are Not Pleased..."}, {"desc", why}};
    refuseWith(Record{{"ERROR_RESULT", error}});
}

void refuseWith(QVariant reply)
{
    throw Refusal{std::move(reply)};
}

void refuseUpdate(const QString &reason)
{
    refuseWith(Record{{"UPDATED", outcome("FAILED", reason)}});
}

std::optional<Amount> wholeAmount(double number)
{
    constexpr double largest = 1e15;
    // NaN fails each comparison and 2.5 differs from its floor of 2, so both yield nothing.
    if (number >= 0 && number <= largest && number == std::floor(number))
        return Amount(number);
    return {};
}

void payCoins(Gladiator &gladiator, Amount price)
{
    require(gladiator.coins >= price, "You do not have enough coin.");
    gladiator.coins -= price;
}

void payTokens(Gladiator &gladiator, Amount price)
{
    require(gladiator.tokens >= price, "You do not have enough tokens.");
    gladiator.tokens -= price;
}

bool takeMaterials(Stock &stock, const Stock &cost)
{
    // Working on a copy keeps `stock` whole if a later material falls short.
    Stock left = stock;
    for (const auto &[material, amount] : cost.asKeyValueRange()) {
        left[material] -= amount;
        if (left[material] < 0)
            return false;
    }
    stock = left;
    return true;
}

} // namespace server

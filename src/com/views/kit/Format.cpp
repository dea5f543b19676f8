/*
 * Turns numbers into the short texts that the player reads. `value` passes large numbers to
 * `brief`, which falls back on `amount` below a hundred thousand, and both of these take their M,
 * B and T forms from `inMillions`. Digits that do not fit are cut toward zero.
 */
#include "com/views/kit/Format.h"

#include <QLocale>

#include <cmath>

namespace {

/// "12.5M" and the like, cut and not rounded; "" below a million.
QString inMillions(double number)
{
    // Largest unit first, as the first one reached wins: 12,560,000 gives 125.6 tenths, cut to
    // 125, and so "12.5M".
    for (const auto &[unit, suffix] : {std::pair{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}}) {
        if (std::abs(number) >= unit)
            return QString::number(std::trunc(number / unit * 10) / 10) + suffix;
    }
    return {};
}

} // namespace

QString Format::amount(double number)
{
    static const QLocale english(QLocale::English);
    // Must come before the cast below, which is undefined for NaN and infinity.
    if (!std::isfinite(number))
        return "-";
    if (std::abs(number) >= 1e7)
        return inMillions(number);
    return english.toString(qint64(number));
}

QString Format::brief(double number)
{
    if (!std::isfinite(number) || std::abs(number) < 1e5)
        return amount(number);
    const QString millions = inMillions(number);
    // 999,999 is still short of a million and gives "999K".
    return millions.isEmpty() ? QString::number(std::trunc(number / 1e3)) + 'K' : millions;
}

QString Format::value(const QString &text)
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber && std::abs(number) >= 1e3 ? brief(number) : text;
}

QString Format::rank(double place, const QString &sign)
{
    return place > 0 ? sign + amount(place) : QString("-");
}

QString Format::outOf(double part, double whole)
{
    return amount(part) + " / " + amount(whole);
}

#include "moc_Format.cpp"

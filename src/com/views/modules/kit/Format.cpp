/*
 * Turns numbers into short display texts, with a dash for values that are not finite and for ranks
 * of zero or less.
 */
#include "com/views/modules/kit/Format.h"

#include <QLocale>

#include <cmath>

QString Format::amount(double number)
{
    static const QLocale english(QLocale::English);
    if (!std::isfinite(number))
        return "-";
    if (std::abs(number) >= 1e7) {
        // Largest unit first, cut to one decimal and not rounded: 12,380,000 reads "12.3M".
        for (const auto &[unit, suffix] : {std::pair{1e12, 'T'}, {1e9, 'B'}, {1e6, 'M'}}) {
            if (std::abs(number) >= unit)
                return QString::number(std::trunc(number / unit * 10) / 10) + suffix;
        }
    }
    return english.toString(qint64(number));
}

QString Format::rank(double place, const QString &sign)
{
    return place > 0 ? sign + amount(place) : QString("-");
}

#include "moc_Format.cpp"

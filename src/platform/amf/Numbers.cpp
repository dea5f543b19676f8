/*
 * Converts between numbers, text and int, with a fixed result for every odd input instead of an
 * error.
 */
#include "platform/amf/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

double toNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber ? number : qQNaN();
}

QString toText(double number)
{
    if (std::isnan(number))
        return QStringLiteral("NaN");
    if (std::isinf(number))
        return number > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // True for -0.0 as well, so its sign is dropped.
    if (number == 0)
        return QStringLiteral("0");
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    return QString::number(number, plain ? 'f' : 'g', QLocale::FloatingPointShortest);
}

int toInt(double number)
{
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a number out of range to int is undefined, so both are dealt with before the
    // cast: 3e9 gives 2147483647.
    return std::isnan(number) ? 0 : int(std::clamp<double>(number, Limits::min(), Limits::max()));
}

/*
 * Turns point counts into what a skill draws, and keeps no state.
 */
#include "com/views/progress/SkillPips.h"

#include "com/views/kit/Theme.h"

#include <cmath>

QList<bool> SkillPips::of(double most, double spent)
{
    // A `most` of 12 is cut to 10 and 3.7 to 3; 0 or less gives an empty row.
    const int shown = most > 0 ? int(std::min(std::floor(most), double(mostShown))) : 0;
    QList<bool> pips(shown);
    for (int pip = 0; pip < shown; ++pip)
        pips[pip] = pip < spent;
    return pips;
}

QColor SkillPips::glow(double spent)
{
    return spent > 0 ? Theme::gold : QColor(Qt::transparent);
}

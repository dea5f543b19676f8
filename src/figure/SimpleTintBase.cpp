/*
 * Reads a colour and a strength, and turns them into a colour transform for the clip. Subclasses
 * choose the keys and, through read, whether a value that the data object lacks may come from
 * CharData.
 */
#include "figure/SimpleTintBase.h"

#include "figure/CharData.h"
#include "platform/amf/Numbers.h"

#include <cmath>

namespace {

/// Besides black, this colour too stands for no tint.
constexpr uint noTintBlue = 0x0000FF;
// Used when the strength is missing or NaN.
constexpr double defaultStrength = 0.2;

} // namespace

SimpleTintBase::Keys SimpleTintBase::keys() const
{
    return {CharData::PROP_SKINTINT, CharData::PROP_SKINTINT_MULTIPLIER};
}

SimpleTintBase::Keys SimpleTintBase_Hair::keys() const
{
    return {CharData::PROP_HAIRTINT, CharData::PROP_HAIRTINT_MULTIPLIER};
}

SimpleTintBase::Keys SimpleTintBase_Beard::keys() const
{
    return {CharData::PROP_BEARDTINT, CharData::PROP_BEARDTINT_MULTIPLIER};
}

QVariant SimpleTintBase::read(const QString &key) const
{
    return dataObj() ? ownValue(key) : CharData::getProp(key);
}

void SimpleTintBase::init()
{
    findDataObj(parentClip());
    registerListeners();
    updateTint();
}

void SimpleTintBase::registerListeners()
{
    // Colour and strength are announced under separate keys, and a change of either one recomputes
    // the tint from both.
    for (const QString &key : {keys().colour, keys().strength})
        subscribe(key, [this] { updateTint(); });
}

void SimpleTintBase::updateTint()
{
    const QVariant strength = read(keys().strength);
    setTint(uint(toInt(read(keys().colour).toDouble())),
            strength.isValid() ? strength.toDouble() : qQNaN());
}

void SimpleTintBase::setTint(uint colour, double strength)
{
    if (colour == 0 || colour == noTintBlue) {
        setColorTransform({});
        return;
    }
    // Another player's look may hold any number.
    const double share = std::isnan(strength) ? defaultStrength : std::clamp(strength, 0.0, 1.0);
    // For example, 0xFF0000 at 0.2 gives a first value of 0.8 and then 51, 0 and 0 for red, green
    // and blue.
    setColorTransform({1 - share, qRound(share * CharData::extractRed(colour)),
                       qRound(share * CharData::extractGreen(colour)),
                       qRound(share * CharData::extractBlue(colour))});
}

/*
 * Turns the value of a key into what a clip shows: a frame, visibility or a glow. On init a frame
 * or toggle clip looks up its data object before it draws, and later changes come in through
 * refresh. The rarity glow has a subscription of its own beside that.
 */
#include "figure/ClipBase.h"

#include "figure/CharData.h"
#include "platform/Trace.h"
#include "platform/amf/Numbers.h"

#include <cmath>

namespace {

// Any string that is not empty is true, even "0". Other values go by number, so an invalid one
// converts to 0 and is false.
bool isTruthy(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return !value.toString().isEmpty();
    return value.toDouble() != 0 && !std::isnan(value.toDouble());
}

} // namespace

void ClipBase::init()
{
    gotoAndStop(1);
    findDataObj(this);
    updateFrame();
}

void ClipBase::updateFrame()
{
    if (updateVar().isEmpty())
        return;
    // An own value of 0 or an empty string gives way to CharData here, whereas valueOf would keep
    // it.
    const QVariant own = ownValue(updateVar());
    const QString value = (isTruthy(own) ? own : CharData::getProp(updateVar())).toString();
    const double number = toNumber(value);
    // A number below 1 takes neither branch and leaves the frame as it is.
    if (number >= 1) {
        gotoAndStop(toInt(number));
    } else if (std::isnan(number)) {
        if (const int labelled = frameOf(value))
            gotoAndStop(labelled);
        else
            trace("ERROR :: " + value + " not found in " + objectName());
    }
}

void ClipToggleBase::init()
{
    findDataObj(parentClip());
    updateVisibility();
}

void ClipToggleBase::updateVisibility()
{
    if (!updateVar().isEmpty())
        setVisible(isTruthy(valueOf(updateVar())));
}

void ItemRarityBase::setRarityVar(const QString &key)
{
    m_rarityVar = key;
    // Otherwise the former key would go on triggering updates beside the new one.
    disconnect(m_raritySubscription);
    m_raritySubscription = subscribe(key, [this] { updateRarity(); });
    updateRarity();
}

void ItemRarityBase::updateRarity()
{
    static const QHash<QString, QColor> glows{
        {CharData::RARITY_UNCOMMON, CharData::GLOW_UNCOMMON},
        {CharData::RARITY_RARE, CharData::GLOW_RARE},
        {CharData::RARITY_EPIC, CharData::GLOW_EPIC},
    };
    setGlow(glows.value(CharData::getProp(m_rarityVar).toString()));
}

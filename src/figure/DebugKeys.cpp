/*
 * Announces key presses to whoever connects, and on key release changes the look held in CharData.
 * A single event filter on the application does both. It is installed only when the debugKeys
 * setting is on, and changing the look also needs an earlier call of steerFigure. The filter
 * swallows no event, so keys still reach the rest of the game.
 */
#include "figure/DebugKeys.h"

#include "figure/CharData.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// The list must not be empty: the index is drawn from 0 up to, but not including, its size.
template <class Choice>
Choice oneOf(std::initializer_list<Choice> choices)
{
    return std::data(choices)[platform().random.bounded(int(choices.size()))];
}

void pickBodyAndTints()
{
    constexpr double strength = 0.2;
    // The upper bound is exclusive, so the + 1 is what lets AMAZON be drawn.
    CharData::setBody(platform().random.bounded(CharData::SLAVE, CharData::AMAZON + 1));
    // Colour and strength are drawn as a pair, so 0x210C00 always comes with 0.5.
    const auto [skin, skinStrength] = oneOf<std::pair<uint, double>>({{0x00FF00, strength},
                                                                      {0x210C00, 0.5},
                                                                      {0x00FFFF, strength},
                                                                      {0xFF0000, strength},
                                                                      {0, 0}});
    CharData::setSkinTint(skin);
    CharData::setSkinTintMultiplier(skinStrength);
    // SimpleTintBase shows 0x0000FF as no tint, so about one draw in three leaves the beard in its
    // plain colour. The same holds for the hair below, which is drawn separately.
    CharData::setBeardTint(oneOf({0x00FF00, 0xFF0000, 0x0000FF}));
    CharData::setBeardTintMultiplier(strength);
    CharData::setHairTint(oneOf({0x00FF00, 0xFF0000, 0x0000FF}));
    CharData::setHairTintMultiplier(strength);
}

void wearTestOutfit()
{
    CharData::setMainHand("woodRoundShieldBroken_C");
    CharData::setMainHand_rarity(CharData::RARITY_EPIC);
    CharData::setOffHand("greataxeIron_C");
    CharData::setOffHand_rarity(CharData::RARITY_UNCOMMON);
    CharData::setTorso_rarity(CharData::RARITY_RARE);
    CharData::setTorso("leatherBrigandine_C");
    CharData::setGloves_rarity(CharData::RARITY_EPIC);
    CharData::setGloves("ironChainGloves_C");
    CharData::setArm_rarity(CharData::RARITY_EPIC);
    CharData::setArm("mediumLeatherPauldrons_C");
    CharData::setLeg("ironGreaves_C");
    CharData::setHelmet("copperGreathelm_C");
}

// The values are plain function pointers, so a lambda added here must not capture anything.
const QHash<int, void (*)()> figureKeys{
    {Qt::Key_0, pickBodyAndTints},         {Qt::Key_1, CharData::nextNose},
    {Qt::Key_2, CharData::nextMouth},      {Qt::Key_3, CharData::nextEyeColor},
    {Qt::Key_4, CharData::nextFacialHair}, {Qt::Key_5, CharData::nextFaceShape},
    {Qt::Key_6, CharData::nextHair},       {Qt::Key_7, CharData::nextSkinMods},
    {Qt::Key_8, CharData::nextEars},       {Qt::Key_W, [] { CharData::parseData(""); }},
    {Qt::Key_Q, wearTestOutfit},
};

} // namespace

DebugKeys &DebugKeys::instance()
{
    static DebugKeys keys;
    // Installing the same filter again only moves it to the front, so repeated calls of instance
    // do not make a key count twice.
    if (platform().config.debugKeys)
        QCoreApplication::instance()->installEventFilter(&keys);
    return keys;
}

bool DebugKeys::eventFilter(QObject *watched, QEvent *event)
{
    // A key event goes to the window, and from there to its items: it counts once.
    if (!watched->isWindowType())
        return false;
    if (event->type() == QEvent::KeyPress) {
        emit pressed(static_cast<QKeyEvent *>(event)->key());
    } else if (event->type() == QEvent::KeyRelease && m_steering) {
        // A key without an entry gives a null pointer, and nothing runs.
        if (const auto action = figureKeys.value(static_cast<QKeyEvent *>(event)->key()))
            action();
    }
    return false;
}

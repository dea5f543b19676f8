#include "figure/DebugKeys.h"

#include "figure/CharData.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

template <class Choice>
Choice oneOf(std::initializer_list<Choice> choices)
{
    return std::data(choices)[platform().random.bounded(int(choices.size()))];
}

void pickBodyAndTints()
{
    constexpr double strength = 0.2;
    CharData::body = platform().random.bounded(CharData::SLAVE, CharData::AMAZON + 1);
    const auto [skin, skinStrength] = oneOf<std::pair<uint, double>>({{0x00FF00, strength},
                                                                      {0x210C00, 0.5},
                                                                      {0x00FFFF, strength},
                                                                      {0xFF0000, strength},
                                                                      {0, 0}});
    CharData::skinTint = skin;
    CharData::skinTintMultiplier = skinStrength;
    CharData::beardTint = oneOf({0x00FF00, 0xFF0000, 0x0000FF});
    CharData::beardTintMultiplier = strength;
    CharData::hairTint = oneOf({0x00FF00, 0xFF0000, 0x0000FF});
    CharData::hairTintMultiplier = strength;
}

void wearTestOutfit()
{
    CharData::mainHand = "woodRoundShieldBroken_C";
    CharData::mainHand_rarity = CharData::RARITY_EPIC;
    CharData::offHand = "greataxeIron_C";
    CharData::offHand_rarity = CharData::RARITY_UNCOMMON;
    CharData::torso_rarity = CharData::RARITY_RARE;
    CharData::torso = "leatherBrigandine_C";
    CharData::gloves_rarity = CharData::RARITY_EPIC;
    CharData::gloves = "ironChainGloves_C";
    CharData::arm_rarity = CharData::RARITY_EPIC;
    CharData::arm = "mediumLeatherPauldrons_C";
    CharData::leg = "ironGreaves_C";
    CharData::helmet = "copperGreathelm_C";
}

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
        if (const auto action = figureKeys.value(static_cast<QKeyEvent *>(event)->key()))
            action();
    }
    return false;
}

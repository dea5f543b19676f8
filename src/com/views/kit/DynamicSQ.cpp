/*
 * Works out what a square button shows from its fields, and repeats the tap of a step button that
 * is held down. The bindings take the first text that is not empty, so the order in each list is
 * the order of precedence. A held button's frames go through tap, so it falls silent once it is
 * disabled or hidden.
 */
#include "com/views/kit/DynamicSQ.h"

namespace {

constexpr int framesBeforeRepeat = 10;

const QHash<QString, QString> pictures{
    {"fb", "assets/images/fb.png"},
    {"minus", "assets/images/minusIconB.png"},
    {"plus", "assets/images/plusIconB.png"},
    {"token", "assets/images/qd/rewards/reward_token.png"},
    {"video", "assets/images/video_arrow2.png"},
    {"wanted", "assets/images/wanted.png"},
};

QString firstOf(std::initializer_list<QString> texts)
{
    for (const QString &text : texts) {
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

DynamicSQ::DynamicSQ(QObject *parent, const QString &label, const QString &colour)
    : Component(parent)
{
    _bttnLabel = label;
    _bttnColor = colour;
    icon.setBinding([this] { return pictures.value(firstOf({plusOrMinus, _bttnType})); });
    accessibleName.setBinding([this] { return firstOf({_bttnLabel, plusOrMinus}); });
    subText.setBinding([this] { return firstOf({_tkns, _coins, _bttnLabel2}); });
    // Tests in the same order as subText, so that the picture matches the amount when both are
    // set.
    subIcon.setBinding([this] {
        return QString(!_tkns->isEmpty() ? "icon_token" : !_coins->isEmpty() ? "icon_gold" : "");
    });
}

void DynamicSQ::tap()
{
    if (enabled && visible)
        emit tapped();
}

StepButton::StepButton(QObject *parent, const QString &mark)
    : DynamicSQ(parent, {}, mark == u"plus" ? "green" : "red")
{
    plusOrMinus = mark;
}

void StepButton::setPressed(bool pressed)
{
    m_heldFrames = 0;
    if (pressed)
        m_frames.restart();
    else
        m_frames.stop();
}

void StepButton::onFrame()
{
    // The first ten frames are just counted, so a short press does not repeat; from the eleventh
    // on, each frame taps.
    if (++m_heldFrames > framesBeforeRepeat)
        tap();
}

#include "moc_DynamicSQ.cpp"

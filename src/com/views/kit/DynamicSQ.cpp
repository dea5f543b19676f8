#include "com/views/kit/DynamicSQ.h"

namespace {

constexpr int framesBeforeRepeat = 10;

} // namespace

DynamicSQ::DynamicSQ(QObject *parent, const QString &label, const QString &colour)
    : Component(parent)
{
    _bttnLabel = label;
    _bttnColor = colour;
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
    if (++m_heldFrames > framesBeforeRepeat)
        tap();
}

#include "moc_DynamicSQ.cpp"

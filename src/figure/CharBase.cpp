/*
 * Assembles the figure from four parts and bobs it. tick() advances an age, rest() sets it back to
 * zero, and bob() turns it into heights for the torso and the head. The look takes another path:
 * init() points each part at the body key, and the parts then update themselves from CharData.
 */
#include "figure/CharBase.h"

#include "figure/BodyParts.h"
#include "figure/CharData.h"
#include "figure/DebugKeys.h"
#include "platform/Trace.h"

#include <QEasingCurve>

namespace {

constexpr QRectF figureCanvas{0, 0, 520, 560};
constexpr Pose headAtRest{.x = 200, .y = 12, .scaleX = 0.3, .scaleY = 0.3};
constexpr double torsoRise = 10;
constexpr double headRise = 5;
constexpr Clock::Duration riseTime = 500ms;
constexpr Clock::Duration headDelay = 250ms;

/// From 0 up to 1 and back the same way, over and over.
double risen(Clock::Duration age)
{
    // An age below zero counts as 0, which holds the head still until its delay has passed. At 700
    // ms the phase folds back to 300 ms, progress is 0.6 and the eased result 0.84. The factor 1.0
    // keeps the division from being a whole-number one.
    const Clock::Duration phase = std::max(age, 0ms) % (2 * riseTime);
    const double progress = 1.0 * std::min(phase, 2 * riseTime - phase) / riseTime;
    return QEasingCurve(QEasingCurve::OutQuad).valueForProgress(progress);
}

} // namespace

CharBase::CharBase()
    : m_torsoRear(&add<UpperBodyRear>("torso_rear"))
    , m_body(&add<LowerBody>("body"))
    , m_torso(&add<UpperBody>("torso"))
    , m_head(&add<CharHead>("head"))
{
    setCanvas(figureCanvas);
    m_head->setPose(headAtRest);
}

void CharBase::init()
{
    CharData::updateMonitor().listen(CharData::UPDATE_EVENT, this,
                                     [this](const CharData::Update &update) {
                                         if (update.key == CharData::PROP_BODY)
                                             onBodyChanged();
                                     });
    DebugKeys::instance().steerFigure();
    for (KeyedClip *part : {m_torso, m_body, m_head, m_torsoRear})
        part->setUpdateVar(CharData::PROP_BODY);
}

void CharBase::onBodyChanged() const
{
    // The parts follow the code by themselves.
    if (CharData::body() < CharData::SLAVE || CharData::body() > CharData::AMAZON)
        trace("BODY NOT FOUND!! -- " + QString::number(CharData::body()));
}

void CharBase::tick()
{
    m_age += pace();
    bob();
}

void CharBase::rest()
{
    m_age = 0ms;
    bob();
}

void CharBase::bob()
{
    // Off the stage, the parts are gone.
    if (!onStage())
        return;
    m_torso->setY(-torsoRise * risen(m_age));
    // The rear layer copies the torso, so both halves of a held item move together.
    m_torsoRear->setY(m_torso->pose().y);
    m_head->setY(headAtRest.y - headRise * risen(m_age - headDelay));
}

void CharBase::cleanUp()
{
    // The list is read afresh each time, since remove() shortens it.
    while (!clips().isEmpty())
        remove(*clips().last());
}

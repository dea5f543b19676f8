/*
 * Loops the fight and throws up puffs of dust, with tick moving everything on by one display
 * frame. Both end poses of a puff are drawn at random when it is made, so later ticks only
 * interpolate between them. m_puffs points to clips held by m_dust, and removeDust must drop both
 * together.
 */
#include "figure/SwordFight.h"

#include "platform/Platform.h"

#include <QEasingCurve>

#include <cmath>

namespace {

constexpr QRectF fightCanvas{-100, -100, 200, 200};
constexpr QRectF puffCanvas{-20, -20, 40, 40};
constexpr QPointF dustOrigin{0, 30};
constexpr int firstDustFrame = 15;
constexpr int lastDustFrame = 40;
constexpr Clock::Duration puffLife = 500ms;

double between(double low, double high)
{
    return low + platform().random.bounded(high - low);
}

Pose partWay(const Pose &from, const Pose &to, double progress)
{
    // The movement starts fast and slows down: halfway through its life a puff has covered 0.75 of
    // the way. Progress above 1 is clamped, so an overdue puff rests at its end pose.
    const double eased = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(progress);
    const auto at = [&](double Pose::*part) { return std::lerp(from.*part, to.*part, eased); };
    return {at(&Pose::x),      at(&Pose::y),        at(&Pose::scaleX),
            at(&Pose::scaleY), at(&Pose::rotation), at(&Pose::opacity)};
}

} // namespace

SwordFight::SwordFight()
    : m_gfx(add("gfx"))
    , m_arm(m_gfx.add("left_arm", numberedFrames("swordfight_")))
    , m_dust(m_gfx.add("dust"))
{
    setCanvas(fightCanvas);
}

void SwordFight::setDimensions(double width, double height)
{
    if (width != 0)
        setWidth(width);
    if (height != 0)
        setHeight(height);
}

double SwordFight::bleed() const
{
    return puffCanvas.height();
}

void SwordFight::tick()
{
    // Frames count from 1, so the remainder is taken before adding 1: the last frame wraps to
    // frame 1.
    m_arm.gotoAndStop(m_arm.currentFrame() % m_arm.totalFrames() + 1);
    for (Puff &puff : m_puffs) {
        puff.age += pace();
        puff.clip->setPose(partWay(puff.from, puff.to, 1.0 * puff.age / puffLife));
    }
    removeDust();

    m_sinceDust += pace();
    if (m_sinceDust >= DUST_SPAWN_TIMER) {
        // Subtracting, rather than setting to zero, carries the surplus over and keeps the average
        // interval at 250 ms.
        m_sinceDust -= DUST_SPAWN_TIMER;
        throwDust();
    }
}

void SwordFight::throwDust()
{
    // Outside these frames the turn is skipped, not postponed, since tick has already taken its
    // time off the counter.
    if (m_arm.currentFrame() < firstDustFrame || m_arm.currentFrame() > lastDustFrame)
        return;
    const QString art = platform().random.bounded(2) ? "dust1" : "dust2";
    const Pose from{.x = dustOrigin.x() + between(-10, 0),
                    .y = dustOrigin.y() + between(-10, 0),
                    .rotation = std::floor(between(0, 180))};
    // Half of a gap of 150 lets a puff drift by up to 75 either way while it fades out.
    const Pose to{.x = from.x + between(-RANDOM_X_GAP, RANDOM_X_GAP) / 2,
                  .y = from.y + between(-RANDOM_Y_GAP, RANDOM_Y_GAP) / 2,
                  .scaleX = between(1, 2),
                  .scaleY = between(1, 2),
                  .rotation = from.rotation + between(-90, 90),
                  .opacity = 0};
    Clip &clip = m_dust.add(art, art);
    clip.setCanvas(puffCanvas);
    clip.setPose(from);
    m_puffs.append({&clip, from, to});
}

void SwordFight::removeDust()
{
    // Puffs are appended as they are made and share one lifespan, so the oldest comes first and
    // the loop can stop at the first young one.
    while (!m_puffs.isEmpty() && m_puffs.first().age >= puffLife)
        m_dust.remove(*m_puffs.takeFirst().clip);
}

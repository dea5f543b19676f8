/*
 * Maps a ratio to one of five damage states, and state n to frame n + 1 of the art.
 */
#include "figure/PitBoss.h"

#include "figure/DebugKeys.h"

PitBoss::PitBoss(const QString &id)
    : Clip(numberedFrames("PitBoss" + id + '_'))
{
    setCanvas({0, 0, 400, 480});
    setLayered();
}

PitBoss::Damage PitBoss::damageAt(double ratio)
{
    static constexpr std::array thresholds{0.9, 0.7, 0.5, 0.3};
    // Counts the limits above the ratio: 0.6 lies below 0.9 and 0.7, which gives DAMAGE_2. A ratio
    // equal to a limit does not count.
    return Damage(std::ranges::count_if(thresholds, [=](double limit) { return ratio < limit; }));
}

void PitBoss::setDmg(uint dmg)
{
    if (dmg > DAMAGE_4)
        return;
    m_dmg = dmg;
    gotoAndStop(int(dmg) + 1);
}

void PitBoss::init()
{
    connect(&DebugKeys::instance(), &DebugKeys::pressed, this, [this](int key) {
        if (key == Qt::Key_1)
            setDmg(m_dmg == DAMAGE_4 ? DAMAGE_0 : m_dmg + 1);
    });
    gotoAndStop(1);
}

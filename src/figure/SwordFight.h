#pragma once

#include "ui/clip/Clip.h"

/// The loading animation: two fighters, who throw up dust while they scuffle.
class SwordFight : public Clip
{
public:
    static constexpr Clock::Duration DUST_SPAWN_TIMER = 250ms;
    static constexpr double RANDOM_X_GAP = 150;
    static constexpr double RANDOM_Y_GAP = 150;

    SwordFight();

    /// Fits the clip into this size. A zero leaves that side as it was.
    void setDimensions(double width, double height);

    double bleed() const override;
    Clock::Duration pace() const override { return displayFrame; }
    void tick() override;

private:
    struct Puff
    {
        Clip *clip;
        Pose from;
        Pose to;
        Clock::Duration age{0};
    };

    void throwDust();
    void removeDust();

    Clip &m_gfx;
    Clip &m_arm;
    Clip &m_dust;
    QList<Puff> m_puffs;
    Clock::Duration m_sinceDust{0};
};

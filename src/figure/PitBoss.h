#pragma once

#include "ui/clip/Clip.h"

/// The picture of a pit fighter, in one of five states of damage.
class PitBoss : public Clip
{
public:
    enum Damage : uint { DAMAGE_0, DAMAGE_1, DAMAGE_2, DAMAGE_3, DAMAGE_4 };

    /// The art `PitBoss<id>`. An id other than "1" to "5" shows nothing.
    explicit PitBoss(const QString &id);

    /// The state of a fighter with this ratio of wins to losses, or of vigor left.
    static Damage damageAt(double ratio);

    uint dmg() const { return m_dmg; }
    /// Ignores an unknown state. A fighter enters the stage unhurt: write this afterwards.
    void setDmg(uint dmg);

protected:
    void init() override;

private:
    uint m_dmg = DAMAGE_0;
};

#pragma once

#include "figure/DamageMarks.h"
#include "ui/clip/Clip.h"

/// The head of a gladiator who has no look of their own. It blinks now and then while the player is
/// at the game.
class ClassPortrait : public Clip
{
public:
    /// `gladiatorClass` is in lower case, and `picture` is that class's.
    ClassPortrait(const QString &gladiatorClass, const QString &picture, DamageMarks marks);

    Clock::Duration pace() const override;
    void tick() override { m_blink->setVisible(!m_blink->visible()); }
    bool ambient() const override { return true; }
    void rest() override { m_blink->setVisible(false); }

private:
    Clip *m_blink;
    Clock::Duration m_gaze;
};

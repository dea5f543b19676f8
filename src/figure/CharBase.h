#pragma once

#include "figure/DataClip.h"

/// The player's whole figure, in the look and the gear that CharData holds. It bobs while it is in
/// sight and the player is at the game, and lives for one showing.
class CharBase : public Clip
{
public:
    CharBase();

    Clock::Duration pace() const override { return displayFrame; }
    void tick() override;
    bool ambient() const override { return true; }
    void rest() override;

protected:
    void init() override;
    void cleanUp() override;

private:
    void onBodyChanged() const;
    /// Moves the torso and the head to where the bob has them at its age.
    void bob();

    KeyedClip *m_torsoRear;
    KeyedClip *m_body;
    KeyedClip *m_torso;
    KeyedClip *m_head;
    Clock::Duration m_age{0};
};

using char_body = CharBase;

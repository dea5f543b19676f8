#pragma once

#include "platform/Device.h"

class TunePlayer;

/// Plays the tune through a plugin beside the program, so that a silent game never loads Qt
/// Multimedia and the libraries behind it.
class DesktopSound : public Sound
{
public:
    ~DesktopSound() override { DesktopSound::stop(); }

    bool isSupported() const override { return true; }
    void play(int loops) override;
    void stop() override;

private:
    TunePlayer *m_player = nullptr;
};

#pragma once

#include <QtPlugin>

/// What the plugin in `tune/` offers. Without a sound device it stays silent.
class TunePlayer
{
public:
    virtual ~TunePlayer() = default;

    virtual void play(int loops) = 0;
    virtual void stop() = 0;
};

Q_DECLARE_INTERFACE(TunePlayer, "com.vornacite.zeva.TunePlayer")

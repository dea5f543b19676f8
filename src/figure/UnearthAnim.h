#pragma once

#include "ui/clip/Clip.h"

/// The digging up of a find, driven by a percentage. At 100 the reveal plays, once.
class UnearthAnim : public Clip
{
    Q_OBJECT
public:
    static inline const QString startAnimLabel = "begin";
    static inline const QString endAnimLabel = "unearthed";
    static inline const QString beginopen = "open";
    static inline const QString endopen = "end";

    UnearthAnim();

    void setPercentage(double percentage);

signals:
    /// The reveal has played to its last frame.
    void animComplete();

protected:
    void init() override { setPercentage(0); }
    void cleanUp() override { m_playing.stop(); }

private:
    void playOn();

    Clip &m_anim;
    bool m_done = false;
    // The owner waits for the end of the reveal, so it plays whether or not it is in sight.
    Timer m_playing{displayFrame, Timer::Repeating, [this] { playOn(); }};
};

/*
 * Stacks a class picture with overlays whose art is named after the class. The wounds are fixed at
 * construction; only the blink changes afterwards, toggled by tick.
 */
#include "figure/ClassPortrait.h"

#include "figure/AvatarHead.h"
#include "platform/Platform.h"

ClassPortrait::ClassPortrait(const QString &gladiatorClass, const QString &picture,
                             DamageMarks marks)
    // The portraits of a list must not blink in step.
    : m_gaze(3s + 1ms * platform().random.bounded(3000))
{
    const auto overlay = [&](const QString &name, bool visible) {
        Clip &clip = add(name, QString(gladiatorClass + "_head_" + name));
        clip.setVisible(visible);
        return &clip;
    };
    setCanvas(AvatarHead::canvasRect);
    setLayered();
    add("classImage", picture);
    m_blink = overlay("blink", false);
    overlay("grimace", marks.blackeye);
    overlay("damage_1", marks.bloodylip);
    overlay("damage_2", marks.bruising);
}

// Closed eyes last four display frames. Open ones last this portrait's own gaze, from 3000 to 5999
// ms.
Clock::Duration ClassPortrait::pace() const
{
    return m_blink->visible() ? 4 * displayFrame : m_gaze;
}

/*
 * An overlay whose open accepts a skill and two point counts, and ignores them.
 */
#pragma once

#include "com/views/modules/kit/Overlay.h"

// UNBUILT
class SkillViewLayout2 : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    void open(const CallResult & /*skill*/, double /*treePoints*/, double /*skillPoints*/) {}
};

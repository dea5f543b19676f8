/*
 * An overlay whose open takes a building's details and does nothing with them.
 */
#pragma once

#include "com/views/modules/kit/Overlay.h"

// UNBUILT
class LudusBuildingViewLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    void open(const QString & /*id*/, const CallResult & /*mats*/, bool /*hide*/, double /*level*/)
    {
    }
};

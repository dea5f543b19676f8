/*
 * An overlay whose setUp() does nothing.
 */
#pragma once

#include "com/views/modules/kit/Overlay.h"

// UNBUILT
class AvatarLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    void setUp() {}
};

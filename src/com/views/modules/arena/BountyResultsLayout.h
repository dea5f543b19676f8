/*
 * An overlay whose open() accepts tokens and coins but does nothing.
 */
#pragma once

#include "com/views/modules/kit/Overlay.h"

// UNBUILT
class BountyResultsLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    void open(double /*tokens*/, double /*coins*/) {}
};

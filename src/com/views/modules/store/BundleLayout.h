/*
 * An overlay whose open accepts amounts and ignores them.
 */
#pragma once

#include "com/views/modules/kit/Overlay.h"

// UNBUILT
class BundleLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    void open(const CallResult & /*amounts*/) {}
};

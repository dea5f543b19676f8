/*
 * An overlay whose ludusData accepts a reply and ignores it.
 */
#pragma once

#include "com/views/modules/kit/Overlay.h"

// UNBUILT
class LudusResultsPlayerLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    void ludusData(const CallResult & /*reply*/) {}
};

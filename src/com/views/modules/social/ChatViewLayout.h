#pragma once

#include "com/views/modules/kit/Overlay.h"

// UNBUILT
class ChatViewLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    void onLoad() {} // Runs once, when the shell starts.
    void open() {}
};

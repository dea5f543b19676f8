#pragma once

#include "com/views/modules/kit/Screen.h"

// UNBUILT
class PitsView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    using Screen::Screen;
};

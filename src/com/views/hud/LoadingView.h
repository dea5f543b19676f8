/*
 * Leaves the choice of the next screen to its caller and hands it to the shell.
 */
#pragma once

#include "com/views/kit/Screen.h"

/// A blank screen.
class LoadingView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    using Screen::Screen;

    void nextView(ScreenId screen) { shell().goTo(screen); }
};

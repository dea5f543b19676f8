#pragma once

#include "com/views/kit/Screen.h"

/// The first screen of a new player.
class WelcomeView : public Screen
{
    Q_OBJECT
    QML_VIEW
public:
    using Screen::Screen;

    void creationComplete() override
    {
        m.startInitialLoad();
        shell().deactivateLoading();
    }
    Q_INVOKABLE void begin() { shell().goTo(ScreenId::ClassSelectionView); }
};

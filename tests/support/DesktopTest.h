#pragma once

#include "platform/desktop/Desktop.h"
#include "shell/GameWindow.h"
#include "support/GameTest.h"

/// The game with the desktop's stand-ins in place of the fake phone, as the program runs it.
class DesktopTest : public GameTest
{
public:
    using GameTest::GameTest;

    /// Before the game starts: "android", "ios" or "none".
    void standIn(const QString &phoneName)
    {
        world.config.platform = phoneName;
        m_desktop = &Desktop::install();
    }

    /// Once it has started: opens the window, with the sheets in it.
    void attach() { m_desktop->attach(*window().stage()); }

    void startOn(const QString &phoneName, int level, const Arrangement &arrange = {})
    {
        standIn(phoneName);
        enrol(level, arrange);
        start();
        attach();
        closeGreetings();
    }

private:
    Desktop *m_desktop = nullptr;
};

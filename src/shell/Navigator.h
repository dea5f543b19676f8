#pragma once

#include "shell/Screens.h"

/// The area in which one screen is shown at a time.
class Navigator : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    using Component::Component;

    /// The screen whose layout is on show.
    FIELD(Component *, shown)

    /// Replaces the screen with a new one, and tells that one that it is there.
    void push(const ScreenEntry &entry);
    Screen *active() const { return m_active; }

private:
    Screen *m_active = nullptr;
};

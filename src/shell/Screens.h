#pragma once

#include "com/views/kit/Screen.h"

/// What the shell knows of a screen.
struct ScreenEntry
{
    enum class Bars { Shown, Hidden, Unchanged };

    /// The alert that turns away a gladiator below level 1.
    struct LevelGate
    {
        const char *title = nullptr;
        const char *text = nullptr;
    };

    ScreenId id;
    const QMetaObject *type;
    Screen *(*make)(QObject *parent);
    LevelGate gate;
    Bars bars;
};

const QList<ScreenEntry> &screens();
const ScreenEntry &screenEntry(ScreenId id);
std::optional<ScreenId> screenNamed(const QString &className);

#pragma once

#include "com/views/kit/Component.h"

/// A full screen. Each `goTo` makes a new one; the one before is retired.
class Screen : public Component
{
public:
    using Component::Component;

    /// Runs once the screen is the current one: the place for its first calls and its tutorial.
    virtual void creationComplete() {}

protected:
    /// Shows the screen's tutorial, unless the player has closed it before. True if it shows.
    bool offerTutorial(const QString &screenKey, const QString &text)
    {
        const bool isUnseen = m.getGameData("zeva_" + screenKey) == u"0";
        if (isUnseen)
            shell().showTuts(screenKey, text);
        return isUnseen;
    }
};

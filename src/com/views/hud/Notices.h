#pragma once

#include "com/views/kit/MaterialLayout.h"
#include "com/views/kit/Overlay.h"

// The panels that tell the player something and wait to be closed.

/// The reward for coming back today.
class DailyResultsLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    FIELD(bool, chests)
    FIELD(QString, myImg, "wood")
    FIELD(QString, picture)
    FIELD(int, qty)
    FIELD(int, qtyC)
    // The amounts as shown on the gifts: "x3".
    FIELD(QString, qtyText)
    FIELD(QString, qtyCText)

    /// Takes the DAILY block of the load reply.
    void open(const CallResult &daily);
};

/// The ludus's message of the day.
class DailyMsgLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;
};

/// What is new in the game.
class UpdatesLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    FIELD(QString, desc)
    /// Closing it tells the server that this item was read.
    FIELD(QString, myID)
};

class LevelUpLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    FIELD(QString, newlevel)

    Q_INVOKABLE void goToSkills();
};

/// A screen's explanation, shown until the player has once closed it.
class TutorialLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    FIELD(QString, txt)
    FIELD(QString, currScreen)

    Q_INVOKABLE void closeMe();
};

/*
 * Shows a random line that changes at an interval: tips every 5 seconds, excuses every 3. The base
 * class does the picking and owns the timer, and the two classes built on it supply the list and
 * the interval. One line is picked during construction, so there is text before the first tick.
 */
#include "com/views/hud/LoadingLayout.h"

#include "figure/SwordFight.h"
#include "platform/Platform.h"

namespace {

const QStringList tips{
    "Ranged gladiators often beat defensive ones.",
    "Defensive gladiators often beat the strong.",
    "Strong gladiators often beat ranged ones.",
    "Protection lowers the damage that you take.",
    "The Maiden is tending to your wounds...",
    "The Doctore can tell you your enemy's spec.",
    "The market offers many services.",
    "The Theatre honours the gladiators who visit it.",
    "Map pieces lead to epic equipment.",
    "Map pieces can be found in the Theatre.",
    "You can customise your gladiator in the market.",
};

const QStringList excuses{
    "Updating the scrolls...",         "Waking your gladiator...", "Scrubbing the arena...",
    "Stealing from the stockpiles...", "Hiding the body...",       "Burning down the ludus...",
};

} // namespace

// The parameter hides the file's own list of the same name, so myArr takes whatever the caller
// passes.
TipLine::TipLine(QObject *parent, Clock::Duration interval, QStringList tips)
    : Overlay(parent)
    , myArr(std::move(tips))
    , myTimer(interval, Timer::Repeating, [this] { rndLoadTxt(); })
{
    rndLoadTxt();
}

void TipLine::rndLoadTxt()
{
    // The list must not be empty, as at() needs a valid index. The same line may come twice
    // running.
    loadingLbl = myArr.at(platform().random.bounded(myArr.size()));
}

LoadingLayout::LoadingLayout(QObject *parent)
    : TipLine(parent, 5s, tips)
{
    loadinguic.show<SwordFight>().setDimensions(200, 200);
}

LoadingTextLayout::LoadingTextLayout(QObject *parent)
    : TipLine(parent, 3s, excuses)
{
}

#include "moc_LoadingLayout.cpp"

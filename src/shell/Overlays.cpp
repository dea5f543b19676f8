/*
 * Settles how each overlay behaves in the stack: what it switches off, whether it keeps the screen
 * off while visible, and how high it lies. The stack reads these flags at each show and hide. The
 * order of the entries sets the order of the list of layers, not their height, which is given when
 * an overlay is shown.
 */
#include "shell/Overlays.h"

Overlays::Overlays(QObject *shell, OverlayStack &stack)
    : alert(shell)
    , pitsalert(shell)
    , updates(shell)
    , bug(shell)
    , viewenemy(shell)
    , levelup(shell)
    , tuts(shell)
    , skillView(shell)
    , materialView(shell)
    , buildingView(shell)
    , ludusView(shell)
    , bountyView(shell)
    , chatView(shell)
    , loading(shell)
    , rewards(shell)
    , bountyResultsView(shell)
    , bundleView(shell)
    , daily(shell)
    , custom(shell)
    , avatar(shell)
    , uamod(shell)
    , arl(shell)
    , dailymsg(shell)
    , sales(shell)
{
    using enum OverlayStack::Effect;
    stack.add(alert, TabBarOff | DimmingLayer | Watched | OnTop);
    stack.add(pitsalert, TabBarOff | Watched);
    stack.add(updates, Watched);
    stack.add(bug, ScreenOff | Watched);
    stack.add(viewenemy, ScreenOff | Watched);
    // Never shows the dimming layer itself, but clears one that another overlay has left.
    stack.add(levelup, TabBarOff | ClearsDimmingLayer | Watched);
    stack.add(tuts, TabBarOff | Watched);
    stack.add(skillView, ScreenOff | Watched);
    stack.add(materialView, ScreenOff | DimmingLayer | Watched);
    stack.add(buildingView, ScreenOff | Watched);
    stack.add(ludusView, ScreenOff | Watched);
    stack.add(bountyView, ScreenOff | Watched);
    stack.add(chatView, ScreenOff | DimmingLayer | Watched);
    stack.add(loading, TabBarOff | Watched | AboveOthers);
    // Without Watched, this one switches the screen off but does not count when the stack checks
    // whether to give it back.
    stack.add(rewards, ScreenOff);
    stack.add(bountyResultsView, ScreenOff);
    stack.add(bundleView, ScreenOff | DimmingLayer);
    stack.add(daily, GivesBack);
    stack.add(custom, None);
    stack.add(avatar, None);
    stack.add(uamod, None);
    stack.add(arl, None);
    stack.add(dailymsg, None);
    stack.add(sales, None);
}

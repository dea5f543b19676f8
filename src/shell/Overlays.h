/*
 * Keeps the overlays as plain members that live as long as the struct and are reached by name. The
 * stack is given references to these same objects and stores their addresses, so it must not show
 * or hide one after the struct is gone. They also have `shell` as their parent, so the struct has
 * to be destroyed before `shell` deletes its children.
 */
#pragma once

#include "com/views/arena/ArenaRewardsLayout.h"
#include "com/views/arena/BountyLayout.h"
#include "com/views/arena/BountyResultsLayout.h"
#include "com/views/arena/PitsAlertLayout.h"
#include "com/views/arena/ViewEnemyLayout.h"
#include "com/views/avatar/AvatarLayout.h"
#include "com/views/hud/AlertCustomLayout.h"
#include "com/views/hud/AlertLayout.h"
#include "com/views/hud/BugLayout.h"
#include "com/views/hud/LoadingLayout.h"
#include "com/views/hud/Notices.h"
#include "com/views/ludus/LudusBuildingViewLayout.h"
#include "com/views/ludus/LudusResultsPlayerLayout.h"
#include "com/views/ludus/MaterialViewLayout.h"
#include "com/views/progress/SkillViewLayout2.h"
#include "com/views/social/ChatViewLayout.h"
#include "com/views/store/BundleLayout.h"
#include "com/views/store/RewardsChestLayout.h"
#include "com/views/store/SalesLayout.h"
#include "com/views/store/UALayout.h"
#include "shell/OverlayStack.h"

/// The one instance of every overlay.
struct Overlays
{
    /// Makes them as children of `shell`, and enters each in the stack.
    Overlays(QObject *shell, OverlayStack &stack);

    // While this is visible, Loader keeps the first screen waiting.
    AlertLayout alert;
    PitsAlertLayout pitsalert;
    UpdatesLayout updates;
    BugLayout bug;
    ViewEnemyLayout viewenemy;
    LevelUpLayout levelup;
    TutorialLayout tuts;
    SkillViewLayout2 skillView;
    MaterialViewLayout materialView;
    LudusBuildingViewLayout buildingView;
    LudusResultsPlayerLayout ludusView;
    BountyLayout bountyView;
    ChatViewLayout chatView;
    // Lies above the counted overlays and below the alert.
    LoadingLayout loading;
    // Asked after each load of the settings whether it was left open, and then shown again.
    RewardsChestLayout rewards;
    BountyResultsLayout bountyResultsView;
    BundleLayout bundleView;
    DailyResultsLayout daily;
    AlertCustomLayout custom;
    AvatarLayout avatar;
    UALayout uamod;
    ArenaRewardsLayout arl;
    DailyMsgLayout dailymsg;
    SalesLayout sales;
};

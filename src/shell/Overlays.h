#pragma once

#include "com/views/modules/arena/ArenaRewardsLayout.h"
#include "com/views/modules/arena/BountyLayout.h"
#include "com/views/modules/arena/BountyResultsLayout.h"
#include "com/views/modules/arena/PitsAlertLayout.h"
#include "com/views/modules/arena/ViewEnemyLayout.h"
#include "com/views/modules/avatar/AvatarLayout.h"
#include "com/views/modules/hud/AlertCustomLayout.h"
#include "com/views/modules/hud/AlertLayout.h"
#include "com/views/modules/hud/BugLayout.h"
#include "com/views/modules/hud/LoadingLayout.h"
#include "com/views/modules/hud/Notices.h"
#include "com/views/modules/ludus/LudusBuildingViewLayout.h"
#include "com/views/modules/ludus/LudusResultsPlayerLayout.h"
#include "com/views/modules/ludus/MaterialViewLayout.h"
#include "com/views/modules/progress/SkillViewLayout2.h"
#include "com/views/modules/social/ChatViewLayout.h"
#include "com/views/modules/store/BundleLayout.h"
#include "com/views/modules/store/RewardsChestLayout.h"
#include "com/views/modules/store/SalesLayout.h"
#include "com/views/modules/store/UALayout.h"
#include "shell/OverlayStack.h"

/// The one instance of every overlay.
struct Overlays
{
    /// Makes them as children of `shell`, and enters each in the stack.
    Overlays(QObject *shell, OverlayStack &stack);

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
    LoadingLayout loading;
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

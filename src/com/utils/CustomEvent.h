#pragma once

#include "com/utils/CallResult.h"

#include <any>

/// A kind of event: its name, and the struct that its events carry (`void` for none). A listener
/// takes that struct, so an event cannot be sent or heard with data of another shape.
template <class Payload = void>
struct EventKind
{
    QStringView type;
};

/// The task to do, and its cost in willpower before any skill.
struct TaskChoice
{
    QString id;
    double cost = 0;
};

/// A kind of follower to recruit or disown.
struct FollowerChoice
{
    QString id;
    QString name;
    double cost = 0;
    /// Otherwise it is paid in tokens.
    bool paidInCoin = true;
};

struct TitleChoice
{
    QString title;
};

/// The gladiator to fight in the arena.
struct FightChoice
{
    QString defender;
};

/// A pit fighter, and the stage of the fight against him.
struct PitFightChoice
{
    QString id;
    QString stage;
};

/// An item's record, as the server sent it.
struct ItemChoice
{
    CallResult item;
};

/// A ludus's record, as the server sent it.
struct LudusChoice
{
    CallResult ludus;
};

/// The key of the screen whose tutorial has been closed.
struct TutorialClosed
{
    QString screen;
};

/// How a row tells its screen what the player chose, and the Model its listeners what changed.
struct CustomEvent
{
    using Type = QStringView;

    Type type;
    /// Empty for an event that carries nothing.
    std::any payload;

    static constexpr EventKind<> STATUS_UPDATE{u"statusupdate"};
    static constexpr EventKind<> RESET_BUTTONS{u"resetbuttons"};
    static constexpr EventKind<> LOAD_GLADIATOR_CLASS{u"loadgladiatorclass"};
    static constexpr EventKind<TaskChoice> DO_TASK{u"dotask"};
    static constexpr EventKind<TaskChoice> DO_IT_AGAIN{u"doItAgain"};
    static constexpr EventKind<FollowerChoice> RECRUIT_FOLLOWER{u"recruit"};
    static constexpr EventKind<FollowerChoice> DISBAND_FOLLOWER{u"disband"};
    static constexpr EventKind<> INCREASE_SKILL{u"increaseskill"};
    static constexpr EventKind<TitleChoice> CHANGE_TITLE{u"changetitle"};
    static constexpr EventKind<FightChoice> INIT_COMBAT{u"initcombat"};
    static constexpr EventKind<> QUIT_COMBAT{u"quitcombat"};
    static constexpr EventKind<PitFightChoice> BEGIN_FIGHT{u"beginfight"};
    static constexpr EventKind<> QUIT_FIGHT{u"quitfight"};
    static constexpr EventKind<FightChoice> INIT_DUEL{u"initduel"};
    static constexpr EventKind<> CREATE_DUEL{u"createduel"};
    static constexpr EventKind<FightChoice> NO_MERCY{u"nomercy"};
    static constexpr EventKind<> SHOW_MERCY{u"showmercy"};
    static constexpr EventKind<> VIEW_ENEMY{u"viewenemy"};
    static constexpr EventKind<LudusChoice> VIEW_LUDUS{u"viewludus"};
    static constexpr EventKind<ItemChoice> BUY_ITEM{u"buyitem"};
    static constexpr EventKind<ItemChoice> EQUIP_ITEM{u"equipitem"};
    static constexpr EventKind<ItemChoice> SELL_ITEM{u"sellitem"};
    static constexpr EventKind<> CLOSE_CARD{u"closecard"};
    static constexpr EventKind<ItemChoice> UPDATE_CARD{u"updatecard"};
    static constexpr EventKind<> CALL_OFFER_NETWORK{u"calloffernetwork"};
    static constexpr EventKind<> OFFER_NETWORK_SATCHEL{u"offernetworksatchel"};
    static constexpr EventKind<TutorialClosed> TUTORIAL_CLOSED{u"tutorialclosed"};
};

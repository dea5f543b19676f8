/*
 * Pairs the name of an event with the data it carries, and holds the names that senders and
 * listeners share. A name is only a view of text that lives elsewhere, which costs nothing to copy
 * but puts the duty of keeping that text alive on whoever makes the event.
 */
#pragma once

#include "com/utils/CallResult.h"

/// How a row tells its screen what the player chose, and the Model its listeners what changed.
struct CustomEvent
{
    using Type = QStringView;

    // Does not own its characters. The constants below view literals, which last as long as the
    // program; a view of a temporary QString would dangle.
    Type type;
    CallResult dataObj;

    // Names compare by their characters, case included, so "doItAgain" must keep its capitals, and
    // two kinds with one text could not be told apart.
    static constexpr Type STATUS_UPDATE = u"statusupdate";
    static constexpr Type RESET_BUTTONS = u"resetbuttons";
    static constexpr Type LOAD_GLADIATOR_CLASS = u"loadgladiatorclass";
    static constexpr Type DO_TASK = u"dotask";
    static constexpr Type DO_IT_AGAIN = u"doItAgain";
    static constexpr Type RECRUIT_FOLLOWER = u"recruit";
    static constexpr Type DISBAND_FOLLOWER = u"disband";
    static constexpr Type INCREASE_SKILL = u"increaseskill";
    static constexpr Type CHANGE_TITLE = u"changetitle";
    static constexpr Type INIT_COMBAT = u"initcombat";
    static constexpr Type QUIT_COMBAT = u"quitcombat";
    static constexpr Type BEGIN_FIGHT = u"beginfight";
    static constexpr Type QUIT_FIGHT = u"quitfight";
    static constexpr Type INIT_DUEL = u"initduel";
    static constexpr Type CREATE_DUEL = u"createduel";
    static constexpr Type NO_MERCY = u"nomercy";
    static constexpr Type SHOW_MERCY = u"showmercy";
    static constexpr Type VIEW_ENEMY = u"viewenemy";
    static constexpr Type VIEW_LUDUS = u"viewludus";
    static constexpr Type BUY_ITEM = u"buyitem";
    static constexpr Type EQUIP_ITEM = u"equipitem";
    static constexpr Type SELL_ITEM = u"sellitem";
    static constexpr Type CLOSE_CARD = u"closecard";
    static constexpr Type UPDATE_CARD = u"updatecard";
    static constexpr Type CALL_OFFER_NETWORK = u"calloffernetwork";
    static constexpr Type OFFER_NETWORK_SATCHEL = u"offernetworksatchel";
    /// A screen's tutorial has been closed; its data holds the screen's key under "screen".
    static constexpr Type TUTORIAL_CLOSED = u"tutorialclosed";
};

#pragma once

#include "com/utils/CallResult.h"

/// A gladiator as the server describes it: the GLADIATOR block of most replies, and the whole
/// reply of a look-up by name. Every value comes as text: a number is decimal text, where the
/// empty text reads as 0 and a text that is no number as NaN; a list is joined by ",". The fields
/// bear the names of their keys without the "upd_".
struct GladiatorRecord
{
    GladiatorRecord() = default;
    explicit GladiatorRecord(const CallResult &block);
    /// The GLADIATOR block of a reply.
    static GladiatorRecord of(const CallResult &reply);

    /// The block is a record at all: a missing or garbled one says nothing.
    bool isRecord = false;
    /// A record without a name says that the gladiator is gone, or, for a look-up, that there is
    /// no such gladiator.
    bool hasName = false;

    // Who the gladiator is.
    QString name;
    QString title;
    QString title_list;
    QString clss;
    QString avatar;
    QString gender;
    QString spec;
    QString primus;
    QString promouid;
    QString active;
    QString cycle;

    // The ludus, and the two parts of its crest.
    QString ludus;
    QString ludus_bg;
    QString ludus_fg;

    // Progress, money and points.
    double level = 0;
    double experience = 0;
    double coins = 0;
    double tokens = 0;
    double tokens_exchanged = 0;
    double coffers = 0;
    double fame = 0;
    double rank = 0;
    double stat_points = 0;
    double skill_points = 0;
    double income = 0;
    double upkeep = 0;
    double alignment = 0;
    double exp_story = 0;
    double exp_arena = 0;

    // Stats and energies.
    double strength = 0;
    double fortitude = 0;
    double quickness = 0;
    double vigor = 0;
    double vigor_max = 0;
    double willpower = 0;
    double willpower_max = 0;
    double endurance = 0;
    double endurance_max = 0;
    QString mitigation;
    QString parry;
    QString damage;
    QString crit;
    QString dodge;
    QString critbonus;

    // The career.
    double win = 0;
    double loss = 0;
    double kills = 0;
    double deaths = 0;
    double duels_won = 0;
    double duels_lost = 0;
    double total_tasks = 0;
    double total_fights = 0;
    QString last_story;
    QString curr_chapter;

    // The pits: `pits` has an "id:stage:state" for each fighter; a `pits_timer` of "0" runs none.
    QString pits;
    QString pits_timer;
    QString curr_fight;

    // What is worn, an `EquippedItemString` for each area.
    QString eq_head;
    QString eq_chest;
    QString eq_arms;
    QString eq_hands;
    QString eq_legs;
    QString eq_feet;
    QString eq_mainhand;
    QString eq_offhand;

    // Lists, each entry of which is read by its own rule.
    QStringList stockpile;
    QStringList items;
    QStringList fragments;
    QStringList skills_spent;
    QStringList updates_list;
    QString items_list;
    QString tasks_list;
    QString followers_list;
    QString marks_list;
    QString news_list;
    QString achievements_list;
    double tribune_last_post = 0;

    // Counts of what waits to be used.
    double chests = 0;
    double chests_unco = 0;
    double chests_rare = 0;
    double chests_epic = 0;
    double theatre_shows_remaining = 0;
};

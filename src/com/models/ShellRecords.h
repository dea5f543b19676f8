#pragma once

#include "com/models/GladiatorRecord.h"
#include "com/models/Outcome.h"

/// The newest item of the game's news, which the what's-new panel shows once.
struct NewsItemRecord
{
    explicit NewsItemRecord(const CallResult &row);

    QString id;
    /// The oldest version of the game that the item is meant for.
    QString version;
    QString msg;
};

/// The reply to the load of the player's gladiator.
struct GladiatorLoadRecord
{
    explicit GladiatorLoadRecord(const CallResult &reply);

    /// ACCESS: "OK" lets the load go on, any other text is shown as the reason that it stops.
    bool hasAccess;
    QString access;
    GladiatorRecord gladiator;
    /// The reply holds all that a load needs: the timers, and a gladiator's record with a name, the
    /// daily reward and the news, or one without any name, which says that the gladiator is gone.
    bool complete;
    /// Row 0 of LUDUS, the player's ludus in brief; not present outside a ludus.
    CallResult ludus;
    /// DAILYMSG "0": the player has not seen the ludus's message of the day.
    bool dailyMsgUnseen;
    CallResult arenaSeason;
    CallResult timers;
    /// The seconds until the next point of endurance, as the log shows them.
    QString enduranceLeft;
    /// The daily reward, for its panel; its logins are empty when there is none to show.
    CallResult daily;
    QString dailyLogins;
    NewsItemRecord news;
};

/// The reply that gives the game's settings.
struct ServerSettingsRecord
{
    explicit ServerSettingsRecord(const CallResult &reply);

    /// The server has settings to give: UPDATED is there and not refused, and so is the record.
    bool usable;
    /// The server's texts, when it sends them.
    CallResult locale;
    /// Every value a text; an empty one means that the server gives none.
    CallResult settings;
    QString offerTokens;
    bool showSale;
    QString saleTitle;
    QString saleText;
    /// A version that reads as a number above 0, and is newer than the game, locks the game out.
    QString requiredAppVersion;
    double requiredVersionNumber;
    QString iosUpdateUrl;
    QString androidUpdateUrl;
};

/// The reply to the confirmation of a new level.
struct LevelUpRecord
{
    explicit LevelUpRecord(const CallResult &reply);

    OutcomeBlock outcome;
    /// Row 0 of LUDUS, the player's ludus in brief.
    CallResult ludus;
    GladiatorRecord gladiator;
    /// The level reached, as the server wrote it, for the level-up panel.
    QString level;
};

/// The reply to the refresh of all the gladiator's figures.
struct GladiatorStatsRecord
{
    explicit GladiatorStatsRecord(const CallResult &reply);

    /// The arena's opponents, when the reply brings them.
    CallResult arena;
};

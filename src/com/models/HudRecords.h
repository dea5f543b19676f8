#pragma once

#include "com/models/GladiatorRecord.h"
#include "com/utils/CallResult.h"

/// A question of the help screen, with its answer. All text.
struct FaqRecord
{
    explicit FaqRecord(const CallResult &row);

    QString title;
    QString desc;
    /// Opened when the answer is tapped; empty for none.
    QString url;
};

/// The DAILY block of the load: the day's login reward.
struct DailyRewardRecord
{
    explicit DailyRewardRecord(const CallResult &block);

    /// Whole numbers, a fraction dropped.
    int logins;
    /// The material given, by its picture's name.
    QString comms;
    int comm_amt;
};

/// The reply to the choice of a name: row 0 is the outcome word, and with "OK" the GLADIATOR block
/// is the new gladiator.
struct NameChoiceReply
{
    explicit NameChoiceReply(const CallResult &reply);

    /// "OK", "NAMETAKEN", "SWEAR", or anything else for a name not accepted.
    QString outcome;
    GladiatorRecord gladiator;
};

#pragma once

#include "com/utils/CallResult.h"

/// A post on a tribune or on a ludus's board.
struct NewsPostRecord
{
    explicit NewsPostRecord(const CallResult &row);

    /// Empty for a post without a time. `now` is in seconds since the epoch.
    QString ageText(double now) const;

    QString id;
    QString attacker_id;
    QString category;
    QString desc;
    double timestamp_post;
};

/// A line of the chat.
struct ChatMessageRecord
{
    explicit ChatMessageRecord(const CallResult &row);

    /// Empty for a line without a time. `now` is in seconds since the epoch.
    QString ageText(double now) const;

    QString id;
    QString character_id;
    QString desc;
    double timestamp_post;
};

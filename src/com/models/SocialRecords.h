#pragma once

#include "com/models/NewsRecords.h"
#include "com/models/Outcome.h"
#include "com/models/Rows.h"

#include <optional>

/// A reply of the chat: its lines, oldest first, or the bare text "SWEAR" when the server refused
/// the line sent.
struct ChatReply
{
    explicit ChatReply(const CallResult &reply);

    bool refused;
    QList<ChatMessageRecord> lines;
};

/// The reply to an officer's answer to a join request: the outcome at its top level and, once it is
/// taken, the post's new text with its verdict, and the ludus as it now stands.
struct RequestDecisionRecord
{
    explicit RequestDecisionRecord(const CallResult &reply);

    OutcomeBlock outcome;
    /// The post's new text, as the server writes it.
    QString desc;
    /// "good" or "bad"; the post keeps its look for any other.
    QString color;
    /// Row 0 of LUDUS, a `LudusSummaryRecord`, when the reply holds one.
    std::optional<CallResult> ludus;
};

#pragma once

#include "com/models/LudusRecords.h"
#include "com/models/Rows.h"

namespace buildings {

/// What the game's texts say of a building; empty for one they do not name.
QString descriptionIn(const CallResult &locale, const QString &id);

} // namespace buildings

/// The reply that loads a ludus: row 0 describes it, MEMBERS lists its members, and BUILDING
/// tells what the first level of each building costs.
struct LudusReply
{
    explicit LudusReply(const CallResult &reply);

    /// None once the last member has left, and only ruins remain.
    std::optional<LudusDetailsRecord> ludus;
    QList<LudusMemberRecord> members;
    /// The BUILDING block as it came: the building's panel finds its own row there.
    CallResult costs;

    QStringList memberNames() const;
};

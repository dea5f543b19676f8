#include "com/models/LudusReplies.h"

QString buildings::descriptionIn(const CallResult &locale, const QString &id)
{
    return locale["ludus_" + id + "_desc"].text();
}

LudusReply::LudusReply(const CallResult &reply)
    : members(rowsOf<LudusMemberRecord>(reply["MEMBERS"]))
    , costs(reply["BUILDING"])
{
    // Row 0 of another kind describes no ludus, and would show one without a name.
    if (const CallResult row = reply.row(0); row.value().table())
        ludus.emplace(row);
}

QStringList LudusReply::memberNames() const
{
    QStringList names;
    for (const LudusMemberRecord &member : members)
        names.append(member.name);
    return names;
}

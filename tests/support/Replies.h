#pragma once

#include "support/FakeNetwork.h"

// Made-up parts of replies.

using Fields = std::initializer_list<std::pair<QString, amf::Value>>;

/// Puts these fields into the COMBAT block of a reply.
inline FakeNetwork::Rewrite withCombat(Fields fields)
{
    return [changes = QList(fields)](const CallResult &reply) {
        CallResult combat = reply["COMBAT"];
        for (const auto &[key, value] : changes)
            combat = combat.with(key, value);
        return reply.with("COMBAT", combat.value());
    };
}

/// The reply with the value at a path of keys replaced; a null value takes the key away.
inline CallResult replaced(const CallResult &reply, const QStringList &path,
                           const amf::Value &value)
{
    if (path.isEmpty())
        return value;
    return reply.with(path.first(), replaced(reply[path.first()], path.mid(1), value).value());
}

inline CallResult failure(const QString &reason = {})
{
    return {{"UPDATED", amf::Value::object({{"status", "FAILED"}, {"reason", reason}})}};
}

inline CallResult rankingRows(int count)
{
    amf::Table rows;
    for (int i = 0; i < count; ++i)
        rows.numbered.push_back(amf::Value::object(
            {{"name", QString("Rival %1").arg(i)}, {"level", "3"}, {"clss", "Slave"}}));
    return amf::Value(std::move(rows));
}

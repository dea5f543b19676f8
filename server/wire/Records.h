#pragma once

#include "server/wire/Call.h"

// The blocks that more than one procedure sends.
namespace server {

Record gladiatorRecord(const Call &call, const Gladiator &gladiator);
/// The usual reply to an accepted action: UPDATED and GLADIATOR, with any further blocks.
Record accepted(const Call &call, const Gladiator &gladiator, Record blocks = {});
Record timerRecord(const Call &call, const Gladiator &gladiator);
/// Everything that the game caches for its screens, from ITEMS to LUDUS.
Record catalogues(const Call &call, const Gladiator &gladiator);

Record cardRecord(const Card &card, const OwnedCard &owned);
Rows cardRows(const Gladiator &gladiator);
Record shopRecord(const Card &card, const OwnedCard &owned = {});
Rows equipmentRows(const Gladiator &gladiator);
QString slotText(const Gladiator &gladiator, const QString &area);

Rows taskRows(Amount level);
Rows followerRows();
Rows pitRows(const World &world);
Rows opponentRows(const Call &call, int level, const QStringList &marks);
Record lastSeasonRecord(const World &world);

Rows ludusSummary(const Ludus &ludus);
/// The crest of the gladiator's ludus as "background|emblem"; empty without a ludus.
QString crestOf(const World &world, const Gladiator &gladiator);
QString stockText(const Stock &stock);

/// The values joined by ":".
template <class... Values>
QString tuple(const Values &...values)
{
    return QStringList{QVariant(values).toString()...}.join(u':');
}

} // namespace server

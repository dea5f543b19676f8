#pragma once

#include "server/content/Content.h"
#include "server/state/World.h"

#include <QRandomGenerator>
#include <QVariant>

namespace server {

/// A reply or a block of one. Numbers go on the wire as text, and the key "0" becomes row 0.
using Record = QVariantMap;
using Rows = QVariantList;

template <class List, class ToRow>
Rows rowsOf(const List &list, ToRow toRow)
{
    Rows rows;
    for (const auto &entry : list)
        rows.append(QVariant(toRow(entry)));
    return rows;
}

class Dice
{
public:
    explicit Dice(quint32 seed)
        : m_random(seed)
    {
    }

    Amount between(Amount lowest, Amount highest) { return m_random.bounded(lowest, highest + 1); }
    double fraction() { return m_random.generateDouble(); }
    bool chance(double percent) { return fraction() * 100 < percent; }

    template <class T>
    T pick(const QList<T> &list)
    {
        return list.at(between(0, list.size() - 1));
    }

private:
    QRandomGenerator m_random;
};

/// What a procedure works with.
struct Call
{
    World &world;
    Dice &dice;
    Seconds now;

    /// The server's calendar day, as a number.
    qint64 today() const;
};

/// Thrown to answer with `reply` and undo everything that the call has changed.
struct Refusal
{
    QVariant reply;
};

/// Refuses with an error block, which the game shows as an alert.
[[noreturn]] void refuse(const QString &why);
[[noreturn]] void refuseWith(QVariant reply);

inline void require(bool holds, const char *why)
{
    if (!holds)
        refuse(why);
}

inline Record outcome(const QString &status, const QString &reason = {})
{
    return {{"status", status}, {"reason", reason}};
}

/// Refuses in the UPDATED block.
[[noreturn]] void refuseUpdate(const QString &reason);

/// The number, if it is whole, not negative, and small enough to be counted safely.
std::optional<Amount> wholeAmount(double number);

void payCoins(Gladiator &gladiator, Amount price);
void payTokens(Gladiator &gladiator, Amount price);
/// Takes all of `cost` from `stock`, or else nothing.
bool takeMaterials(Stock &stock, const Stock &cost);

} // namespace server

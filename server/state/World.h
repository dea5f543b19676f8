#pragma once

#include "server/state/Gladiator.h"
#include "server/state/Table.h"

namespace server {

struct Ludus
{
    enum Recruitment { Open, OnRequest, Closed };

    QString name;
    QString description;
    QString message;
    QString background;
    QString emblem;
    int recruitment = Open;
    int offensivePerk = 0;
    int defensivePerk = 0;
    QString lanista;
    QStringList elders;
    /// Everyone, the lanista and the elders included, in the order of joining.
    QStringList members;
    /// Levels by building id.
    QMap<QString, int> buildings;
    Stock stock;
    /// Newest first. A request to join is open while its post has the category "request".
    QList<Post> board;
    JSON_FIELDS(name, description, message, background, emblem, recruitment, offensivePerk,
                defensivePerk, lanista, elders, members, buildings, stock, board)

    int hallLevel() const { return buildings.value("ludus"); }
    bool isOfficer(const QString &member) const
    {
        return member == lanista || elders.contains(member);
    }
};

struct Bounty
{
    QString target;
    QString payer;
    Amount coins = 0;
    Amount tokens = 0;
    bool hidden = false;
    Seconds placed = 0;
    JSON_FIELDS(target, payer, coins, tokens, hidden, placed)
};

struct Winner
{
    int season = 0;
    int place = 0;
    QString name;
    QString gladiatorClass;
    QString avatar;
    int level = 0;
    Amount fame = 0;
    JSON_FIELDS(season, place, name, gladiatorClass, avatar, level, fame)
};

/// What all players share.
struct Realm
{
    QString name = "realm";
    Amount lastGladiatorId = 0;
    Amount lastPostId = 0;
    int season = 1;
    Seconds seasonEnds = 0;
    /// Latest season first.
    QList<Winner> winners;
    QList<Bounty> bounties;
    /// Oldest first.
    QList<Post> chat;
    /// By pit fighter, on top of the record that each starts with.
    QMap<int, Amount> pitKills;
    QMap<int, Amount> pitDefeats;
    Seconds rivalsLastActed = 0;
    JSON_FIELDS(name, lastGladiatorId, lastPostId, season, seasonEnds, winners, bounties, chat,
                pitKills, pitDefeats, rivalsLastActed)
};

/// The latest debug logs and share outcomes that a player has sent.
struct Journal
{
    QString name;
    QStringList entries;
    JSON_FIELDS(name, entries)
};

class World
{
public:
    Table<Gladiator> gladiators;
    Table<Ludus> ludi;
    Table<Journal> journals;

    bool isFounded() const { return m_realm.find(Realm().name); }
    void found() { m_realm.put({}); }
    const Realm &realm() const { return *m_realm.find(Realm().name); }
    Realm &editRealm() { return m_realm.edit(Realm().name); }

    /// Calls `visit` with the name under which each table is saved, and the table.
    template <class Visit>
    void forEachTable(Visit visit)
    {
        visit("gladiator", gladiators);
        visit("ludus", ludi);
        visit("journal", journals);
        visit("realm", m_realm);
    }

    void keepChanges()
    {
        forEachTable([](const char *, auto &table) { table.keepChanges(); });
    }

    void undoChanges()
    {
        forEachTable([](const char *, auto &table) { table.undoChanges(); });
    }

private:
    Table<Realm> m_realm;
};

} // namespace server

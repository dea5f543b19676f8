#pragma once

#include "server/state/SaveFile.h"
#include "server/wire/Call.h"

#include <functional>

namespace server {

struct Procedure;

/// The whole game server without its HTTP: a world, its save file and the procedures.
/// It belongs to the thread that made it, and needs a QCoreApplication.
class Game
{
public:
    /// Gives seconds since 1970.
    using Clock = std::function<qint64()>;

    /// How much the server does for a client that lost a reply. A kind one answers a request that
    /// comes again with the reply that it gave the first time. A strict one, as a plain server
    /// may, only says that it has the request already, and sends nothing back to calls whose
    /// reply the game does not read.
    enum class Manner { Kind, Strict };

    /// Opens the SQLite file at `path` (or ":memory:"), and founds a world in it if it has none.
    /// Throws SaveError, leaving the file as it was.
    Game(const QString &path, Clock clock, quint32 seed, Manner manner = Manner::Kind);

    /// The body of the reply to the body of an AMF remoting request.
    QByteArray answer(const QByteArray &request);

    /// The same without the encoding. Throws BadRequest or SaveError where `answer` gives a fault.
    QVariant call(const QString &procedure, const QVariantList &arguments = {});

    // For tests and tools: nothing on the wire leads to these.

    /// Adds a player's gladiator that has had the gains of every level up to `level`.
    void create(const QString &name, const QString &gladiatorClass = "Slave", int level = 0);
    void edit(const QString &name, const std::function<void(Gladiator &)> &change);
    void editWorld(const std::function<void(World &)> &change);
    /// Throws std::out_of_range if there is none of that name.
    const Gladiator &gladiator(const QString &name) const;
    const World &world() const { return m_world; }

private:
    QVariant run(const Procedure &procedure, const QVariantList &arguments);
    /// Saves all that `change` does to the world together with its receipt, or undoes all of it.
    void transact(const std::function<std::optional<Receipt>(Call &)> &change);
    void arrange(const std::function<void(Call &)> &change);

    SaveFile m_file;
    World m_world;
    Clock m_clock;
    Dice m_dice;
    Manner m_manner;
};

} // namespace server

/*
 * Carries out the calls of the game against a world in memory that is backed by a save file. A
 * request passes from answer, which decodes it and turns exceptions into faults, to call, which
 * finds the procedure and checks the number of arguments, and on to run, which catches repeated
 * nonces. Procedures, the founding of the world and the helpers for tests all make their changes
 * through transact, so each is either saved whole or undone.
 */
#include "server/Game.h"

#include "platform/amf/Messages.h"
#include "server/features/Accounts.h"
#include "server/features/Growth.h"
#include "server/features/Rankings.h"
#include "server/features/Rivals.h"
#include "server/wire/Procedure.h"
#include "server/wire/Values.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QScopeGuard>

namespace server {
namespace {

constexpr QStringView serviceName = u"ZEVAService";

// Needs at least one argument, and leaves the reply for run to fill in. Nonce 1000000001 from
// Marcus gets the key "1000000001 Marcus". The hash covers the procedure's name and all arguments,
// which tells a true resend from another request under the same nonce.
Receipt blankReceipt(const Procedure &procedure, const QVariantList &arguments)
{
    // Text that is no number becomes 0 here, which is why 0 is refused.
    const std::optional<Amount> nonce = wholeAmount(arguments.last().toDouble());
    if (!nonce || *nonce == 0)
        throw BadRequest("The last argument is no nonce.");

    QByteArray request;
    QDataStream stream(&request, QIODevice::WriteOnly);
    // The hash is compared with ones from the save file, so the encoding must stay the same under
    // a later Qt.
    stream.setVersion(QDataStream::Qt_6_0);
    stream << procedure.name << arguments;
    // The first argument is nearly always the sender, which keeps players' nonces apart.
    constexpr qsizetype longestSender = 32;
    return {.nonce =
                QString::number(*nonce) + u' ' + arguments.first().toString().left(longestSender),
            .request = QCryptographicHash::hash(request, QCryptographicHash::Sha1)};
}

} // namespace

Game::Game(const QString &path, Clock clock, quint32 seed, Manner manner)
    : m_file(path)
    , m_clock(std::move(clock))
    , m_dice(seed)
    , m_manner(manner)
{
    m_file.load(m_world);
    if (!m_world.isFounded())
        arrange(foundWorld);
}

QByteArray Game::answer(const QByteArray &bytes)
{
    const std::optional<amf::Request> request = amf::decodeRequest(bytes);
    amf::Reply reply;
    try {
        if (!request || request->source != serviceName)
            throw BadRequest("This is no request for the game's service.");
        reply.result = replyToWire(call(request->operation, argumentsFromWire(request->arguments)));
    } catch (const BadRequest &error) {
        // The caller reads the words of a BadRequest, while those of other errors go only to the
        // log.
        reply.fault = amf::Fault{"Client.BadRequest", error.what()};
    } catch (const std::exception &error) {
        qWarning("%s", error.what());
        reply.fault = amf::Fault{"Server.Failure", "The server could not carry out the call."};
    }
    // Bytes that could not be decoded still get a reply, made for an empty request.
    return amf::encodeReply(request.value_or(amf::Request()), reply);
}

QVariant Game::call(const QString &name, const QVariantList &arguments)
{
    const Procedure *procedure = findBy(allProcedures(), &Procedure::name, name);
    if (!procedure)
        throw BadRequest("There is no such procedure.");
    if (arguments.size() != procedure->argumentCount)
        throw BadRequest("The procedure takes another number of arguments.");
    return run(*procedure, arguments);
}

QVariant Game::run(const Procedure &procedure, const QVariantList &arguments)
{
    std::optional<Receipt> receipt;
    if (procedure.hasNonce) {
        receipt = blankReceipt(procedure, arguments);
        // Looked up before the transaction, so a repeated call changes nothing, not even the
        // season or the rivals.
        if (const std::optional<Receipt> first = m_file.receipt(receipt->nonce)) {
            const bool isResend = first->request == receipt->request && first->reply.isValid();
            return isResend && m_manner == Manner::Kind
                       ? first->reply
                       : Record{{"HASH", Record{{"status", "failed"}}}};
        }
    }

    QVariant reply;
    transact([&](Call &call) {
        try {
            // Both come before the procedure, so that it works on a world that has caught up with
            // the clock.
            closeSeasonIfDue(call);
            letRivalsAct(call);
            reply = procedure.run(call, arguments);
        } catch (const Refusal &refusal) {
            // Takes back the season's and the rivals' changes too. The receipt is still saved, so
            // a resend gets the same refusal. Any other exception leaves through transact, which
            // saves nothing, and the nonce stays unused.
            m_world.undoChanges();
            reply = refusal.reply;
        }
        if (receipt)
            receipt->reply = reply;
        return receipt;
    });
    // The receipt has kept the full reply by now, even where a strict server sends none.
    return m_manner == Manner::Strict && procedure.replyIgnored ? QVariant() : reply;
}

void Game::transact(const std::function<std::optional<Receipt>(Call &)> &change)
{
    // After a commit there is nothing left to undo.
    const auto undo = qScopeGuard([this] { m_world.undoChanges(); });
    // The clock is read once, so the whole change sees a single time.
    Call call{m_world, m_dice, m_clock()};
    m_file.commit(m_world, change(call));
}

void Game::arrange(const std::function<void(Call &)> &change)
{
    transact([&](Call &call) {
        change(call);
        return std::nullopt;
    });
}

void Game::create(const QString &name, const QString &gladiatorClass, int level)
{
    // Enrolling and raising share one transaction, so a failure in the second leaves no half-made
    // gladiator.
    arrange([&](Call &call) { raiseToLevel(enrolPlayer(call, name, gladiatorClass), level); });
}

void Game::edit(const QString &name, const std::function<void(Gladiator &)> &change)
{
    arrange([&](Call &call) {
        Gladiator &gladiator = m_world.gladiators.edit(name);
        // Comes first, so that the change is laid over the settled values and not the other way
        // round.
        settle(call, gladiator);
        change(gladiator);
    });
}

void Game::editWorld(const std::function<void(World &)> &change)
{
    arrange([&](Call &) { change(m_world); });
}

const Gladiator &Game::gladiator(const QString &name) const
{
    const Gladiator *found = m_world.gladiators.find(name);
    if (!found)
        throw std::out_of_range("There is no gladiator named " + name.toStdString());
    return *found;
}

} // namespace server

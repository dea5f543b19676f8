#pragma once

#include "server/wire/Call.h"

#include <functional>

namespace server {

/// The request names no procedure, or its arguments are not those that the procedure takes.
struct BadRequest : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Turns an argument into the type of a handler's parameter. `Gladiator &` is the player of that
/// name, brought up to date; `Ludus &` the ludus of that name; `Amount` a whole number from 0.
template <class Parameter>
Parameter argument(Call &call, const QVariant &value);

// clang-format off
template <> QString argument<QString>(Call &, const QVariant &);
template <> QStringList argument<QStringList>(Call &, const QVariant &);
template <> bool argument<bool>(Call &, const QVariant &);
template <> double argument<double>(Call &, const QVariant &);
template <> Amount argument<Amount>(Call &, const QVariant &);
template <> Gladiator &argument<Gladiator &>(Call &, const QVariant &);
template <> Ludus &argument<Ludus &>(Call &, const QVariant &);
// clang-format on

enum class Nonce { None, Last };
/// Whether the game reads the reply, or only waits for one.
enum class ReplyUse { Read, Ignored };

/// A name on the wire and its handler, whose parameters say which arguments it takes.
struct Procedure
{
    template <class Result, class... Parameters>
    Procedure(const char *wireName, Result (*handler)(Call &, Parameters...),
              Nonce nonce = Nonce::None, ReplyUse replyUse = ReplyUse::Read)
        : name(wireName)
        , hasNonce(nonce == Nonce::Last)
        , replyIgnored(replyUse == ReplyUse::Ignored)
        , argumentCount(qsizetype(sizeof...(Parameters)) + (hasNonce ? 1 : 0))
        , run([handler](Call &call, const QVariantList &arguments) {
            [[maybe_unused]] auto next = arguments.begin();
            // Braces convert the arguments from left to right.
            std::tuple<Call &, Held<Parameters>...> values{
                call, argument<Held<Parameters>>(call, *next++)...};
            return QVariant(std::apply(handler, values));
        })
    {
    }

    QString name;
    bool hasNonce;
    bool replyIgnored;
    qsizetype argumentCount;
    std::function<QVariant(Call &, const QVariantList &)> run;

private:
    template <class Parameter>
    using Held = std::conditional_t<std::is_const_v<std::remove_reference_t<Parameter>>,
                                    std::remove_cvref_t<Parameter>, Parameter>;
};

using Procedures = QList<Procedure>;

// Each feature's procedures, defined beside their handlers.
Procedures accountProcedures();
Procedures taskProcedures();
Procedures trainingProcedures();
Procedures duelProcedures();
Procedures rankingProcedures();
Procedures pitProcedures();
Procedures bountyProcedures();
Procedures gearProcedures();
Procedures ludusProcedures();
Procedures membershipProcedures();
Procedures boardProcedures();
Procedures templeProcedures();
Procedures treasureProcedures();
Procedures satchelProcedures();

const Procedures &allProcedures();

} // namespace server

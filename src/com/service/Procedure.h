#pragma once

#include "platform/amf/Value.h"

#include <QStringList>

#include <optional>
#include <tuple>

/// One argument of a remote call. The types below convert what the caller gives to what the wire
/// takes, so a call with the wrong arguments does not compile.
struct Argument
{
    std::optional<amf::Value> wire; ///< Nothing for an argument that is not sent.
    std::optional<QString> logged;  ///< Nothing for one that the caller left out.
    /// The caller's token for one action, which the server counts once however often it comes.
    bool isNonce = false;
};

namespace argument {

struct Text : Argument
{
    explicit Text(const QString &text);
    explicit Text(double number);
};
struct Number : Argument
{
    explicit Number(double number);
};
struct Flag : Argument
{
    explicit Flag(bool flag);
};
struct TextList : Argument
{
    explicit TextList(const QStringList &texts);
};
struct Nonce : Argument
{
    explicit Nonce(const QString &text);
    explicit Nonce(double number);
};
/// A nonce that goes as a number.
struct NumberNonce : Argument
{
    explicit NumberNonce(double number);
};

/// A text that the debug log must not show.
struct Secret : Argument
{
    explicit Secret(const QString &text);
};
/// A text of which the debug log shows the start.
struct LongText : Argument
{
    explicit LongText(const QString &text);
};
/// A text that is sent empty when the caller leaves it out.
struct OptionalText : Argument
{
    OptionalText();
    explicit OptionalText(const QString &text);
};
/// A flag that the caller may give, and that only the debug log gets.
struct LoggedFlag : Argument
{
    LoggedFlag() = default;
    explicit LoggedFlag(bool flag);
};

} // namespace argument

enum class Waiting { WithOverlay, Quiet };

/// Whether the client reads what comes back. Any reply to an ignored one, an empty one too, tells
/// that the call has arrived.
enum class Reply { Read, Ignored };

/// Whether a call changes the player's state. Those that do mostly carry a nonce, which tells it;
/// the few that change it without one are marked, so that they too are resent until answered.
enum class Effect { AsItsNonceTells, Changes };

struct ProcedureInfo
{
    const char *name; ///< What the debug log calls it, and what a reply's CALL block must name.
    const char *wireName = name;
    Waiting waiting = Waiting::WithOverlay;
    Reply reply = Reply::Read;
    Effect effect = Effect::AsItsNonceTells;
};

/// A procedure with its arguments, ready to be sent, and sent again.
struct Call
{
    ProcedureInfo procedure;
    std::vector<Argument> arguments;

    /// The arguments as the debug log shows them.
    QString loggedArguments() const;
    /// Whether it changes the player's state: then it carries a nonce, and must not be lost.
    bool changesState() const;
};

template <class... Parameters>
struct Procedure : ProcedureInfo
{
    template <class... Given>
    Call with(const Given &...given) const
    {
        static_assert(sizeof...(Given) <= sizeof...(Parameters), "too many arguments");
        return bind(std::index_sequence_for<Parameters...>(), std::tie(given...));
    }

private:
    template <size_t... Index, class Given>
    Call bind(std::index_sequence<Index...>, [[maybe_unused]] const Given &given) const
    {
        return {*this, {convert<Parameters, Index>(given)...}};
    }

    // Only the optional argument types can be made from nothing.
    template <class Parameter, size_t Index, class Given>
    static Argument convert(const Given &given)
    {
        if constexpr (Index < std::tuple_size_v<Given>)
            return Parameter(std::get<Index>(given));
        else
            return Parameter();
    }
};

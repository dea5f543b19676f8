/*
 * Builds each argument in two forms, the value for the wire and the text for the debug log, which
 * differ where a text is secret, long or left out. A call then reads its arguments back to write
 * its log line and to tell whether it must be resent.
 */
#include "com/service/Procedure.h"

#include "platform/amf/Numbers.h"

namespace argument {
namespace {

constexpr qsizetype loggedLength = 60;

QString flagText(bool flag)
{
    return flag ? "true" : "false";
}

} // namespace

Text::Text(const QString &text)
    : Argument{text, text}
{
}

Text::Text(double number)
    : Text(toText(number))
{
}

Number::Number(double number)
    : Argument{number, toText(number)}
{
}

Nonce::Nonce(const QString &text)
    : Argument{text, text, true}
{
}

// Goes as text, unlike NumberNonce, which keeps the number on the wire.
Nonce::Nonce(double number)
    : Nonce(toText(number))
{
}

NumberNonce::NumberNonce(double number)
    : Argument{number, toText(number), true}
{
}

Flag::Flag(bool flag)
    : Argument{flag, flagText(flag)}
{
}

TextList::TextList(const QStringList &texts)
    : Argument{amf::Value::array({texts.begin(), texts.end()}), texts.join(',')}
{
}

Secret::Secret(const QString &text)
    : Argument{text, "***"}
{
}

// Only the log is cut: 61 characters show as 60 and "...", while 60 show whole.
LongText::LongText(const QString &text)
    : Argument{text, text.size() > loggedLength ? text.left(loggedLength) + "..." : text}
{
}

OptionalText::OptionalText()
    : Argument{QString(), std::nullopt}
{
}

OptionalText::OptionalText(const QString &text)
    : Argument{text, text}
{
}

LoggedFlag::LoggedFlag(bool flag)
    : Argument{std::nullopt, flagText(flag)}
{
}

} // namespace argument

QString Call::loggedArguments() const
{
    QString joined;
    for (const Argument &argument : arguments) {
        if (argument.logged)
            joined += (joined.isEmpty() ? "" : ", ") + *argument.logged;
    }
    return joined;
}

bool Call::changesState() const
{
    // One nonce among the arguments is enough, whatever the effect says.
    return procedure.effect == Effect::Changes
           || std::ranges::any_of(arguments, &Argument::isNonce);
}

#pragma once

#include "platform/amf/Messages.h"
#include "server/Game.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace server {

/// A reply as it came off the wire.
class Answer
{
public:
    Answer(amf::Value value)
        : m_value(std::move(value))
    {
    }

    /// The value at a path such as "LUDUS/0/name".
    Answer operator[](const QString &path) const;
    QString text(const QString &path = {}) const;
    double number(const QString &path) const { return text(path).toDouble(); }
    bool has(const QString &path) const { return !(*this)[path].m_value.isNull(); }
    QList<Answer> rows() const;
    /// The first row whose `field` is `value`.
    Answer rowWith(const QString &field, const QString &value) const;
    /// The refusal's code, "ERROR_RESULT" for an error block, or else "OK".
    QString outcome() const;

private:
    amf::Value m_value;
};

/// The list of texts that reports opened satchels.
amf::Value textList(const QStringList &texts);
QByteArray requestFor(const QString &procedure, const amf::Value::List &arguments);

/// A fresh world with the player Marcus, a Freeman of level 5, and a clock that stands still.
class ServerTest : public testing::Test
{
protected:
    ServerTest();

    Answer ask(const QString &procedure, const amf::Value::List &arguments = {});
    /// Adds a fresh nonce.
    Answer act(const QString &procedure, amf::Value::List arguments);
    Answer load(const QString &name = "Marcus");
    Answer foundLudus(const QString &founder, const QString &name, double recruitment);

    const Gladiator &me() const { return game.gladiator("Marcus"); }
    void arrange(const std::function<void(Gladiator &)> &change) { game.edit("Marcus", change); }
    /// Everything that is stored, to show that nothing has changed.
    QJsonArray snapshot();

    Seconds now = 1'800'000'000;
    Game game{":memory:", [this] { return now; }, 7};

private:
    qint64 m_nonce = 1'000'000'000;
};

} // namespace server

/*
 * Supplies the helpers shared by the server tests. A call is encoded, passed to Game::answer and
 * decoded again, so the tests cover the message format as well as the rules. The reply comes back
 * as an Answer, which is read by path; a missing text or an unexpected fault marks the test as
 * failed but lets it go on.
 */
#include "ServerTest.h"

#include <QCoreApplication>

namespace server {

Answer Answer::operator[](const QString &path) const
{
    amf::Value value = m_value;
    // A path without steps yields the answer itself, which text() and rows() callers rely on.
    for (const QString &step : path.split(u'/', Qt::SkipEmptyParts)) {
        bool isIndex = false;
        const std::size_t index = step.toUInt(&isIndex);
        const amf::Table *table = value.table();
        // A number counts as a row only if that row exists; otherwise the step is looked up as a
        // field name.
        const bool isRow = isIndex && table && index < table->numbered.size();
        // `table` was obtained from `value`, so the next value is built completely before it
        // replaces the old one.
        value = amf::Value(isRow ? table->numbered[index] : value[step]);
    }
    return value;
}

QString Answer::text(const QString &path) const
{
    const Answer found = (*this)[path];
    if (const QString *text = found.m_value.text())
        return *text;
    // Numbers are not converted: a field must arrive as text. After a failure number() yields 0.
    ADD_FAILURE() << "No text at " << path.toStdString();
    return {};
}

QList<Answer> Answer::rows() const
{
    const amf::Table *table = m_value.table();
    return table ? QList<Answer>(table->numbered.begin(), table->numbered.end()) : QList<Answer>();
}

Answer Answer::rowWith(const QString &field, const QString &value) const
{
    for (const Answer &row : rows()) {
        if (row.text(field) == value)
            return row;
    }
    // No match gives a null answer, for which has("") is false.
    return amf::Value();
}

QString Answer::outcome() const
{
    if (has("ERROR_RESULT"))
        return "ERROR_RESULT";
    // The first text that is not empty wins, so a reason is preferred to the status beside it.
    for (const char *path : {"", "0", "PROMO/status", "CONSCRIPT/status", "UPDATED/reason",
                             "UPDATED/status", "reason", "status"}) {
        const Answer found = (*this)[path];
        if (const QString *word = found.m_value.text(); word && !word->isEmpty())
            return *word;
    }
    return "OK";
}

amf::Value textList(const QStringList &texts)
{
    return amf::Value::array({texts.begin(), texts.end()});
}

QByteArray requestFor(const QString &procedure, const amf::Value::List &arguments)
{
    return amf::encodeRequest({"amfphp", "ZEVAService", procedure, arguments, "message"});
}

ServerTest::ServerTest()
{
    game.create("Marcus", "Freeman", 5);
}

Answer ServerTest::ask(const QString &procedure, const amf::Value::List &arguments)
{
    const amf::Reply reply = amf::decodeReply(game.answer(requestFor(procedure, arguments)));
    if (reply.fault)
        ADD_FAILURE() << qPrintable(procedure + ": " + reply.fault->description);
    return reply.result;
}

Answer ServerTest::act(const QString &procedure, amf::Value::List arguments)
{
    // Increased before use, so the nonces of a test rise from 1'000'000'001 and do not repeat.
    arguments.emplace_back(QString::number(++m_nonce));
    return ask(procedure, arguments);
}

Answer ServerTest::load(const QString &name)
{
    return ask("getGladiatorInit_forge2", {name, "-", 0.0});
}

Answer ServerTest::foundLudus(const QString &founder, const QString &name, double recruitment)
{
    game.edit(founder, [](Gladiator &gladiator) { gladiator.tokens += 50; });
    return act("ludusCreate", {founder, name, "We <b>fight</b>.", recruitment, 0.0, 0.0, 0.0, 6.0,
                               "sun", "fabric-red", "0"});
}

QJsonArray ServerTest::snapshot()
{
    QJsonArray rows;
    game.editWorld([&](World &world) {
        // The tables hold different row types, hence the generic lambda.
        world.forEachTable([&](const char *, const auto &table) {
            for (const auto *row : table.all())
                rows.append(json::write(*row));
        });
    });
    return rows;
}

} // namespace server

int main(int argc, char *argv[])
{
    // Takes its own flags out of argv before Qt sees them. The application object must exist
    // before tests that use event loops.
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

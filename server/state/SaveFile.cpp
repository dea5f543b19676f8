#include "server/state/SaveFile.h"

#include "server/state/World.h"

#include <QDataStream>
#include <QIODevice>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

namespace server {
namespace {

constexpr qint64 applicationId = 0x5A455641; // "ZEVA"
constexpr qint64 formatVersion = 1;
constexpr int repliesKept = 500;
constexpr qint64 incrementalVacuum = 2;

QByteArray packed(const QVariant &reply)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << reply;
    return bytes;
}

QVariant unpacked(const QByteArray &bytes)
{
    QVariant reply;
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_6_0);
    if (!bytes.isEmpty())
        stream >> reply;
    return reply;
}

} // namespace

SaveFile::Connection::Connection()
    : name(QUuid::createUuid().toString())
{
}

SaveFile::Connection::~Connection()
{
    QSqlDatabase::removeDatabase(name);
}

SaveFile::SaveFile(const QString &path)
    : m_path(path)
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", m_connection.name);
    database.setDatabaseName(path);
    database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=200");
    if (!database.open())
        fail(database.lastError().databaseText());

    // The world is held in memory, so a second server on this file would overwrite the first.
    run("PRAGMA locking_mode = EXCLUSIVE");
    const bool isBlank = number("SELECT count(*) FROM sqlite_master") == 0;
    if (!isBlank)
        checkFormat();
    // So that the pages that a commit frees can be given back, from the first page on.
    if (isBlank)
        run(QString("PRAGMA auto_vacuum = %1").arg(incrementalVacuum));
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("BEGIN EXCLUSIVE");
    if (isBlank)
        createTables();
    run("COMMIT");
}

void SaveFile::createTables()
{
    run(QString("PRAGMA application_id = %1").arg(applicationId));
    run(QString("PRAGMA user_version = %1").arg(formatVersion));
    run("CREATE TABLE state (kind TEXT, key TEXT, json TEXT NOT NULL,"
        " PRIMARY KEY (kind, key))");
    run("CREATE TABLE receipts (id INTEGER PRIMARY KEY, nonce TEXT UNIQUE NOT NULL,"
        " request BLOB NOT NULL, reply BLOB)");
}

void SaveFile::checkFormat()
{
    if (number("PRAGMA application_id") != applicationId)
        fail("it belongs to another program");
    if (number("PRAGMA user_version") > formatVersion)
        fail("it was written by a newer version of the game");
}

void SaveFile::load(World &world)
{
    world.forEachTable([this]<class Row>(const char *kind, Table<Row> &table) {
        QSqlQuery rows = run("SELECT key, json FROM state WHERE kind = ?", {kind});
        while (rows.next()) {
            const QJsonDocument document = QJsonDocument::fromJson(rows.value(1).toByteArray());
            try {
                json::expect(document.isObject());
                table.put(json::read<Row>(document.object()));
            } catch (const json::Mismatch &) {
                fail(QString("the %1 \"%2\" is damaged").arg(kind, rows.value(0).toString()));
            }
        }
        if (rows.lastError().isValid())
            fail(rows.lastError().databaseText());
    });
    if (!world.isFounded() && !world.gladiators.all().isEmpty())
        fail("its realm is missing");
    world.keepChanges();
    pack();
}

void SaveFile::pack()
{
    // A file kept without auto-vacuum until now takes it on with a vacuum, which also packs
    // what the earlier server left on pages of their own.
    if (number("PRAGMA auto_vacuum") != incrementalVacuum) {
        run(QString("PRAGMA auto_vacuum = %1").arg(incrementalVacuum));
        run("VACUUM");
    }
    // Each run gives back one free page: the pragma frees a page at each step, and the driver
    // takes only the first step of a statement whose steps name no column.
    const qint64 freePages = number("PRAGMA freelist_count");
    run("BEGIN");
    QSqlQuery vacuum = run("PRAGMA incremental_vacuum");
    for (qint64 page = 1; page < freePages; ++page) {
        if (!vacuum.exec())
            fail(vacuum.lastError().databaseText());
    }
    vacuum.finish();
    run("COMMIT");
    // The file shrinks only once the pages have gone from the log into it.
    run("PRAGMA wal_checkpoint(TRUNCATE)");
}

void SaveFile::commit(World &world, const std::optional<Receipt> &receipt)
{
    run("BEGIN");
    try {
        writeChanges(world);
        if (receipt)
            writeReceipt(*receipt);
        run("COMMIT");
    } catch (const SaveError &) {
        QSqlDatabase::database(m_connection.name).rollback();
        throw;
    }
    world.keepChanges();
}

void SaveFile::writeChanges(World &world)
{
    world.forEachTable([this](const char *kind, const auto &table) {
        table.forEachChange([&](const QString &key, const auto *row) {
            if (!row) {
                run("DELETE FROM state WHERE kind = ? AND key = ?", {kind, key});
                return;
            }
            const QJsonDocument document(json::write(*row).toObject());
            run("REPLACE INTO state VALUES (?, ?, ?)",
                {kind, key, QString::fromUtf8(document.toJson(QJsonDocument::Compact))});
        });
    });
}

void SaveFile::writeReceipt(const Receipt &receipt)
{
    const qint64 id = run("INSERT INTO receipts (nonce, request, reply) VALUES (?, ?, ?)",
                          {receipt.nonce, receipt.request, packed(receipt.reply)})
                          .lastInsertId()
                          .toLongLong();
    // No resend is waited for this long, so only the nonce is kept of the receipt. Its row is
    // written anew: SQLite packs the rows that it deletes and inserts, but would leave one that
    // merely shrank alone on the page that its reply had filled.
    const qint64 forgotten = id - repliesKept;
    QSqlQuery old =
        run("SELECT nonce FROM receipts WHERE id = ? AND reply IS NOT NULL", {forgotten});
    if (!old.next())
        return;
    const QString nonce = old.value(0).toString();
    old.finish();
    run("DELETE FROM receipts WHERE id = ?", {forgotten});
    run("INSERT INTO receipts (id, nonce, request) VALUES (?, ?, X'')", {forgotten, nonce});
}

std::optional<Receipt> SaveFile::receipt(const QString &nonce)
{
    QSqlQuery row = run("SELECT request, reply FROM receipts WHERE nonce = ?", {nonce});
    if (!row.next())
        return {};
    return Receipt{nonce, row.value(0).toByteArray(), unpacked(row.value(1).toByteArray())};
}

QSqlQuery SaveFile::run(const QString &statement, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(m_connection.name));
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        fail(query.lastError().databaseText());
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        fail(query.lastError().databaseText());
    return query;
}

qint64 SaveFile::number(const QString &statement)
{
    QSqlQuery query = run(statement);
    return query.next() ? query.value(0).toLongLong() : 0;
}

void SaveFile::fail(const QString &reason) const
{
    throw SaveError(
        QString("The save file %1 cannot be used: %2.").arg(m_path, reason).toStdString());
}

} // namespace server

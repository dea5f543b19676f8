#pragma once

#include <QSqlQuery>
#include <QVariant>

#include <optional>
#include <stdexcept>

namespace server {

class World;

/// The save file cannot be read or written; `what()` is fit to show to the player.
struct SaveError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// What is kept of a call that carried a nonce.
struct Receipt
{
    QString nonce;
    /// A digest of the procedure and its arguments; empty, like the reply, once the receipt is old.
    QByteArray request;
    /// Invalid once the receipt is so old that only the nonce is remembered.
    QVariant reply;
};

/// The SQLite file that holds a world, locked against other programs while it is open.
/// Everything here may throw SaveError.
class SaveFile
{
public:
    explicit SaveFile(const QString &path);

    /// Once the world has loaded, the file gives back the room that it does not use.
    void load(World &world);
    /// Writes the world's changes and the receipt in one transaction.
    void commit(World &world, const std::optional<Receipt> &receipt = {});
    std::optional<Receipt> receipt(const QString &nonce);

private:
    /// Gives the connection back to Qt even when the constructor throws.
    struct Connection
    {
        Connection();
        ~Connection();
        Q_DISABLE_COPY_MOVE(Connection)
        QString name;
    };

    void createTables();
    void checkFormat();
    /// Gives the free pages back to the system.
    void pack();
    void writeChanges(World &world);
    void writeReceipt(const Receipt &receipt);
    QSqlQuery run(const QString &statement, const QVariantList &values = {});
    qint64 number(const QString &statement);
    [[noreturn]] void fail(const QString &reason) const;

    QString m_path;
    Connection m_connection;
};

} // namespace server

#pragma once

#include "platform/PlatformError.h"

#include <QMap>
#include <QStringList>

#include <functional>

class QDir;
class QUrl;

/// A few texts by key that survive a restart. Both operations may throw PlatformError.
class LocalStore
{
public:
    using Values = QMap<QString, QString>;

    virtual ~LocalStore() = default;

    /// The value as it is stored now; empty when there is none.
    virtual QString read(const QString &key) = 0;
    /// Stores all of the values or none of them.
    virtual void write(const Values &values) = 0;
    /// Gives `change` what the keys hold now, and stores the values that it returns, in one step
    /// that no other copy of the game on the same store comes between.
    virtual void update(const QStringList &keys,
                        const std::function<Values(const Values &)> &change);

protected:
    /// What the keys hold now.
    Values readAll(const QStringList &keys);
};

/// A store in an INI file, which is replaced as a whole, so that a kill leaves the old or the new.
/// Copies of the game that share it write in turn, and each reads what the other wrote.
class FileStore : public LocalStore
{
public:
    explicit FileStore(QString path);

    QString read(const QString &key) override;
    void write(const Values &values) override;
    void update(const QStringList &keys,
                const std::function<Values(const Values &)> &change) override;

private:
    class WriteTurn;

    void write(const Values &values, const WriteTurn *held);

    QString m_path;
};

/// The store of the gladiator that `server` knows, in `folder`: store.ini for the game's own server
/// (an empty address), else store-HOST-PORT.ini, with the scheme's port for an address that names
/// none. A store kept under the name that such an address once had, with port 0, is moved to it.
QString storeFileFor(const QDir &folder, const QUrl &server);

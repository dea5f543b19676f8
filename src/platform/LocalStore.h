#pragma once

#include "platform/PlatformError.h"

#include <QMap>
#include <QStringList>

#include <functional>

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

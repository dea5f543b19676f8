#pragma once

#include "platform/PlatformError.h"

#include <QMap>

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
};

/// A store in an INI file, which is replaced as a whole, so that a kill leaves the old or the new.
class FileStore : public LocalStore
{
public:
    explicit FileStore(QString path);

    QString read(const QString &key) override;
    void write(const Values &values) override;

private:
    QString m_path;
};

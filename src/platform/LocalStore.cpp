#include "platform/LocalStore.h"

#include <QSettings>

FileStore::FileStore(QString path)
    : m_path(std::move(path))
{
}

QString FileStore::read(const QString &key)
{
    const QSettings file(m_path, QSettings::IniFormat);
    const QString value = file.value(key).toString();
    if (file.status() != QSettings::NoError)
        throw PlatformError("the local store cannot be read");
    return value;
}

void FileStore::write(const Values &values)
{
    QSettings file(m_path, QSettings::IniFormat);
    file.setAtomicSyncRequired(true);
    for (const auto &[key, value] : values.asKeyValueRange())
        file.setValue(key, value);
    file.sync();
    if (file.status() != QSettings::NoError)
        throw PlatformError("the local store cannot be written");
}

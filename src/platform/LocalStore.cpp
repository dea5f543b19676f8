#include "platform/LocalStore.h"

#include <QSettings>

#include <algorithm>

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
    // Most writes repeat what the file holds, and each would wait for the disk.
    const auto holds = [&file](const auto &entry) {
        return file.contains(entry.first) && file.value(entry.first).toString() == entry.second;
    };
    if (file.status() == QSettings::NoError && std::ranges::all_of(values.asKeyValueRange(), holds))
        return;
    file.setAtomicSyncRequired(true);
    for (const auto &[key, value] : values.asKeyValueRange())
        file.setValue(key, value);
    file.sync();
    if (file.status() != QSettings::NoError)
        throw PlatformError("the local store cannot be written");
}

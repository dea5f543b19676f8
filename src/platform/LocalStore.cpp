#include "platform/LocalStore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSettings>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A writer creates the lock file and takes an flock on it at once, before it writes who it is into
// it. An empty lock file that no one holds is this young only in between.
constexpr std::chrono::milliseconds takingTime(1000);

/// Removes the lock file beside the store unless a writer holds its flock, which is the writer's
/// for as long as it runs. Qt would judge the lock by the process that it names alone, and under
/// a PID namespace a copy killed while writing names the pid that the next copy gets: Qt would
/// wait until the lock was half a minute old. Gives true for a lock that a writer may be taking
/// at this moment.
bool dropAbandonedLock(const QString &path)
{
    const QString lockPath = path + ".lock";
    const QByteArray name = QFile::encodeName(lockPath);
    const int file = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    bool young = false;
    struct stat opened = {};
    struct stat named = {};
    // The flock is the writer's as long as it runs, and the file must still be the one opened.
    if (::flock(file, LOCK_EX | LOCK_NB) == 0 && ::fstat(file, &opened) == 0
        && ::stat(name.constData(), &named) == 0 && opened.st_ino == named.st_ino
        && opened.st_dev == named.st_dev) {
        const qint64 age = QFileInfo(lockPath).lastModified().msecsTo(QDateTime::currentDateTime());
        young = opened.st_size == 0 && age >= 0 && age < takingTime.count();
        if (!young)
            ::unlink(name.constData());
    }
    ::close(file);
    return young;
}

} // namespace

void LocalStore::update(const QStringList &keys,
                        const std::function<Values(const Values &)> &change)
{
    Values now;
    for (const QString &key : keys)
        now.insert(key, read(key));
    write(change(now));
}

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
    if (dropAbandonedLock(m_path)) {
        QThread::msleep(takingTime.count());
        dropAbandonedLock(m_path);
    }
    file.setAtomicSyncRequired(true);
    for (const auto &[key, value] : values.asKeyValueRange())
        file.setValue(key, value);
    file.sync();
    if (file.status() != QSettings::NoError)
        throw PlatformError("the local store cannot be written");
}

void FileStore::update(const QStringList &keys, const std::function<Values(const Values &)> &change)
{
    // Qt's lock is taken only within a write. This one is held from the reading to the end of the
    // writing, and being an flock it goes with the copy that holds it, should that copy be killed.
    const QByteArray name = QFile::encodeName(m_path + ".update");
    const int file = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0)
        throw PlatformError("the local store cannot be locked");
    const auto closing = qScopeGuard([file] { ::close(file); });
    while (::flock(file, LOCK_EX) != 0) {
        if (errno != EINTR)
            throw PlatformError("the local store cannot be locked");
    }
    LocalStore::update(keys, change);
}

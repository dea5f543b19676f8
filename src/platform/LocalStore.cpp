#include "platform/LocalStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <optional>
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

/// The file's modification time in whole milliseconds, as Qt compares it; -1 when there is none.
qint64 modifiedAt(const QByteArray &name)
{
    struct stat file = {};
    if (::stat(name.constData(), &file) != 0)
        return -1;
    return qint64(file.st_mtim.tv_sec) * 1000 + file.st_mtim.tv_nsec / 1'000'000;
}

/// Qt keeps a file that it has read in memory, and reads it again only when its size or its
/// modification time in whole milliseconds has changed, and a copy may replace the file several
/// times in one millisecond. So each version of the store is made to bear a later millisecond than
/// the one before it, which the writer read under the lock: every copy then sees every change.
void stampLaterThan(const QString &path, qint64 before)
{
    const QByteArray name = QFile::encodeName(path);
    if (before < 0 || modifiedAt(name) > before)
        return;
    const qint64 later = before + 1;
    const timespec times[2] = {{0, UTIME_OMIT}, {later / 1000, (later % 1000) * 1'000'000}};
    // The values are written: a store that cannot be dated is no worse than Qt makes it.
    ::utimensat(AT_FDCWD, name.constData(), times, 0);
}

} // namespace

/// The flock beside the store that orders the copies' writes. Qt's lock is taken only within a
/// write; this one is held from a reading to the end of the writing, and being an flock it goes
/// with the copy that holds it, should that copy be killed.
class FileStore::WriteTurn
{
public:
    explicit WriteTurn(const QString &path)
        : m_file(::open(QFile::encodeName(path + ".update").constData(),
                        O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        if (m_file < 0)
            throw PlatformError("the local store cannot be locked");
        while (::flock(m_file, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(m_file);
                throw PlatformError("the local store cannot be locked");
            }
        }
    }
    ~WriteTurn() { ::close(m_file); }
    WriteTurn(const WriteTurn &) = delete;
    WriteTurn &operator=(const WriteTurn &) = delete;

private:
    int m_file;
};

LocalStore::Values LocalStore::readAll(const QStringList &keys)
{
    Values now;
    for (const QString &key : keys)
        now.insert(key, read(key));
    return now;
}

void LocalStore::update(const QStringList &keys,
                        const std::function<Values(const Values &)> &change)
{
    write(change(readAll(keys)));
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
    write(values, nullptr);
}

void FileStore::write(const Values &values, const WriteTurn *held)
{
    QSettings file(m_path, QSettings::IniFormat);
    // Most writes repeat what the file holds, and each would wait for the disk.
    const auto holds = [&file](const auto &entry) {
        return file.contains(entry.first) && file.value(entry.first).toString() == entry.second;
    };
    if (file.status() == QSettings::NoError && std::ranges::all_of(values.asKeyValueRange(), holds))
        return;
    std::optional<WriteTurn> turn;
    if (held == nullptr)
        turn.emplace(m_path);
    const qint64 before = modifiedAt(QFile::encodeName(m_path));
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
    stampLaterThan(m_path, before);
}

void FileStore::update(const QStringList &keys, const std::function<Values(const Values &)> &change)
{
    const WriteTurn turn(m_path);
    write(change(readAll(keys)), &turn);
}

QString storeFileFor(const QDir &folder, const QUrl &server)
{
    if (server.isEmpty())
        return folder.filePath("store.ini");
    const int schemesPort = server.scheme() == "https" ? 443 : server.scheme() == "http" ? 80 : 0;
    const QString named = "store-" + QUrl::toPercentEncoding(server.host()) + '-';
    const int port = server.port(schemesPort);
    const QString path = folder.filePath(named + QString::number(port) + ".ini");
    // Earlier versions kept the store of an address without a port under port 0.
    const QString earlier = folder.filePath(named + "0.ini");
    if (port == schemesPort && port != 0 && !QFile::exists(path) && QFile::exists(earlier)
        && !QFile::rename(earlier, path) && !QFile::exists(path))
        return earlier;
    return path;
}

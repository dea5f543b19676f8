#include "ui/Art.h"

#include "platform/Trace.h"

#include <QCache>
#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <QThreadStorage>

#include <array>
#include <atomic>
#include <future>
#include <memory>

namespace {

constexpr qsizetype cacheBytes = 32 << 20;
constexpr int bandHeight = 160;
constexpr int mostBands = 4;

QString baseNameOf(const QString &path)
{
    return path.section('/', -1).section('.', 0, 0);
}

QString resourceOf(const QString &path)
{
    if (Art::exists(path))
        return ":/art/" + baseNameOf(path) + ".svg";
    trace("No art for " + path.left(200));
    return ":/art/placeholder.svg";
}

QString keyOf(const QString &resource, QSize size)
{
    return resource + '@' + QString::number(size.width()) + 'x' + QString::number(size.height());
}

/// Where the three bands of a nine-slice begin and end along one axis.
std::array<int, 4> bandEdges(int length, int border)
{
    border = std::min(border, length / 2);
    return {0, border, length - border, length};
}

/// Runs `count` jobs at once and waits for them. From the GUI thread QPainter hands every single
/// fill to the thread pool, which for the many small shapes of the art doubles the work; so there
/// they all go to the pool. A thread of the pool takes part in its own jobs, since the others may
/// all be busy, or waiting in turn; its helpers go ahead of jobs that have not begun, since one of
/// them is waiting for them.
void runInPool(int count, const std::function<void(int)> &job)
{
    struct Shared
    {
        std::atomic<int> next = 0;
        QSemaphore done;
    };
    const auto shared = std::make_shared<Shared>();
    const int total = count;
    // A helper that starts only after the last job was taken touches nothing but `shared`.
    const auto work = [shared, total, &job] {
        for (int index; (index = shared->next.fetch_add(1)) < total;) {
            job(index);
            shared->done.release();
        }
    };
    const bool onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    for (int helper = onGuiThread ? 0 : 1; helper < count; ++helper)
        QThreadPool::globalInstance()->start(work, 1);
    if (!onGuiThread)
        work();
    shared->done.acquire(count);
}

} // namespace

bool Art::exists(const QString &path)
{
    return !path.contains(u"..") && !path.contains(':') && !path.startsWith('/')
           && QFile::exists(":/art/" + baseNameOf(path) + ".svg");
}

QStringList Art::names(const QString &prefix)
{
    static const QStringList all = QDir(":/art").entryList().replaceInStrings(".svg", "");
    QStringList found;
    std::ranges::copy_if(all, std::back_inserter(found),
                         [&](const QString &name) { return name.startsWith(prefix); });
    found.sort();
    return found;
}

QSizeF Art::naturalSize(const QString &path)
{
    static QMutex mutex;
    static QHash<QString, QSizeF> sizes;
    const QString resource = resourceOf(path);
    const QMutexLocker lock(&mutex);
    QSizeF &size = sizes[resource];
    if (!size.isValid()) {
        // Reading the view box alone spares parsing the whole picture twice.
        QFile file(resource);
        const QString head = file.open(QFile::ReadOnly) ? file.read(256) : QString();
        const QString box = head.section("viewBox=\"", 1, 1).section('"', 0, 0);
        size = {box.section(' ', 2, 2).toDouble(), box.section(' ', 3, 3).toDouble()};
    }
    return size;
}

QByteArray Art::markup(const QString &path)
{
    QFile file(resourceOf(path));
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

void Art::paint(QPainter &painter, const QByteArray &svg, const QRectF &target)
{
    runInPool(1, [&](int) { QSvgRenderer(svg).render(&painter, target); });
}

QImage Art::draw(const QString &path, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;

    // A tall picture is drawn as several bands at once.
    const QByteArray svg = markup(path);
    const int bands = std::clamp(size.height() / bandHeight, 1, mostBands);
    uchar *pixels = image.bits();
    runInPool(bands, [&](int index) {
        const int top = size.height() * index / bands;
        const int bottom = size.height() * (index + 1) / bands;
        QImage band(pixels + top * image.bytesPerLine(), size.width(), bottom - top,
                    image.format());
        band.fill(Qt::transparent);
        QPainter painter(&band);
        QSvgRenderer(svg).render(&painter, QRectF(QPointF(0, -top), size));
    });
    return image;
}

namespace {

QMutex notingMutex;
// Read without the lock first, since every picture asks, and noting is off but for the start.
std::atomic<bool> noting = false;
QList<Art::Drawing> noted;

void note(const QString &path, QSize size)
{
    if (!noting)
        return;
    const QMutexLocker lock(&notingMutex);
    if (noting && Art::exists(path))
        noted.append({baseNameOf(path), size});
}

/// The picture from the cache, drawn first if need be, without noting it.
QImage cachedImage(const QString &path, QSize size)
{
    return Art::cached(keyOf(resourceOf(path), size), [&] { return Art::draw(path, size); });
}

} // namespace

QImage Art::image(const QString &path, QSize size)
{
    note(path, size);
    return cachedImage(path, size);
}

void Art::noteDrawings(bool on)
{
    const QMutexLocker lock(&notingMutex);
    noting = on;
    if (on)
        noted.clear();
}

QList<Art::Drawing> Art::notedDrawings()
{
    const QMutexLocker lock(&notingMutex);
    QList<Drawing> drawings = noted;
    std::ranges::sort(drawings);
    drawings.erase(std::unique(drawings.begin(), drawings.end()), drawings.end());
    return drawings;
}

void Art::drawAhead(QList<Drawing> drawings)
{
    // The largest first, so that the small ones fill in beside them.
    std::ranges::stable_sort(drawings, std::greater{}, [](const Drawing &drawing) {
        return qint64(drawing.size.width()) * drawing.size.height();
    });
    for (const Drawing &drawing : drawings)
        QThreadPool::globalInstance()->start([drawing] { cachedImage(drawing.name, drawing.size); },
                                             -1);
}

QImage Art::sliced(const QString &path, QSize size, qreal scale)
{
    // In a box too small for its borders, the whole picture shrinks until they fit.
    const QSizeF natural = naturalSize(path);
    scale =
        std::min({scale, 2 * size.width() / natural.width(), 2 * size.height() / natural.height()});
    const QSize sourceSize = (natural * scale).toSize();

    return cached(keyOf(keyOf(resourceOf(path), sourceSize), size), [&] {
        const QImage source = image(path, sourceSize);
        const auto fromX = bandEdges(source.width(), source.width() / 4);
        const auto fromY = bandEdges(source.height(), source.height() / 4);
        const auto toX = bandEdges(size.width(), fromX[1]);
        const auto toY = bandEdges(size.height(), fromY[1]);
        const auto cell = [](const auto &x, const auto &y, int index) {
            const int column = index % 3;
            const int row = index / 3;
            return QRect(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
        };

        QImage result = blank(size);
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int index = 0; index < 9; ++index) {
            if (const QRect target = cell(toX, toY, index); !target.isEmpty())
                painter.drawImage(target, source, cell(fromX, fromY, index));
        }
        painter.end();
        return result;
    });
}

namespace {

/// Whether this thread may only look into the cache, and whether it then missed a picture.
struct CacheAlone
{
    bool on = false;
    bool missed = false;
};

/// Kept in Qt's thread storage, not in a `thread_local`: the linker puts a program's block of
/// zeroed thread data where the loader may find no page to protect, and the program does not start.
CacheAlone &cacheAlone()
{
    static QThreadStorage<CacheAlone> storage;
    return storage.localData();
}

} // namespace

bool Art::fromCacheAlone(const std::function<void()> &steps)
{
    CacheAlone &state = cacheAlone();
    state = {.on = true, .missed = false};
    steps();
    state.on = false;
    return !state.missed;
}

QImage Art::cached(const QString &key, const std::function<QImage()> &make)
{
    static QMutex mutex;
    static QCache<QString, QImage> cache(cacheBytes);
    // What some thread is making now, so that others wait for it instead of making it again.
    static QHash<QString, std::shared_future<QImage>> making;

    std::promise<QImage> promise;
    {
        QMutexLocker lock(&mutex);
        if (const QImage *kept = cache.object(key))
            return *kept;
        if (CacheAlone &state = cacheAlone(); state.on) {
            state.missed = true;
            return {};
        }
        if (making.contains(key)) {
            const std::shared_future<QImage> image = making.value(key);
            lock.unlock();
            return image.get();
        }
        making.insert(key, promise.get_future().share());
    }
    const QImage made = make();
    promise.set_value(made);
    const QMutexLocker lock(&mutex);
    making.remove(key);
    cache.insert(key, new QImage(made), made.sizeInBytes() + key.size() * 2);
    return made;
}

QImage Art::blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

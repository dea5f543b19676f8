/*
 * Passes a list of drawings from one start to the next through a small text file. The constructor
 * reads the list and hands it to the art's thread pool while noting what is really asked for.
 * keep() ends the noting and writes the new list if it differs.
 */
#include "ui/ArtAhead.h"

#include <QFile>
#include <QSaveFile>
#include <QThreadPool>

namespace {

constexpr qint64 mostBytes = 64 << 10;
constexpr int mostPictures = 256;
constexpr int largestSide = 4096;

/// Each line names a picture and its width and height in pixels. Whatever else is there, however
/// it came there, is passed over: at worst the game draws some of its own art for nothing.
QList<Art::Drawing> read(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QFile::ReadOnly))
        return {};
    QList<Art::Drawing> drawings;
    for (const QByteArray &line : file.read(mostBytes).split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        // The empty piece after the last newline has one word and falls out here.
        if (words.size() != 3 || drawings.size() == mostPictures)
            continue;
        const QString name = QString::fromUtf8(words[0]);
        // toInt gives 0 for a word that is no number, which the test below turns away.
        const QSize size(words[1].toInt(), words[2].toInt());
        if (Art::exists(name) && size.width() > 0 && size.height() > 0
            && size.width() <= largestSide && size.height() <= largestSide)
            drawings.append({name, size});
    }
    // Art::notedDrawings() is sorted too, so keep() can compare the two lists directly.
    std::ranges::sort(drawings);
    return drawings;
}

void write(const QString &fileName, const QList<Art::Drawing> &drawings)
{
    QByteArray text;
    for (const Art::Drawing &drawing : drawings)
        text += drawing.name.toUtf8() + ' ' + QByteArray::number(drawing.size.width()) + ' '
                + QByteArray::number(drawing.size.height()) + '\n';
    QSaveFile file(fileName);
    if (file.open(QFile::WriteOnly)) {
        file.write(text);
        file.commit();
    }
}

} // namespace

ArtAhead::ArtAhead(QString file)
    : m_file(std::move(file))
    , m_listed(read(m_file))
{
    Art::noteDrawings(true);
    Art::drawAhead(m_listed);
}

ArtAhead::~ArtAhead()
{
    QThreadPool::globalInstance()->waitForDone();
}

void ArtAhead::keep()
{
    if (std::exchange(m_kept, true))
        return;
    // The same limit as in read(), or a longer list would differ at each start and be written
    // again.
    const QList<Art::Drawing> asked = Art::notedDrawings().mid(0, mostPictures);
    Art::noteDrawings(false);
    // The job holds copies, so it needs nothing of this object.
    if (asked != m_listed)
        QThreadPool::globalInstance()->start([file = m_file, asked] { write(file, asked); });
}

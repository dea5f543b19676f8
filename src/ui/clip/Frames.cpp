/*
 * Builds lists of frames from the names of the art: one counts up from 1 until a picture is
 * missing, the other labels each picture with what follows the prefix.
 */
#include "ui/clip/Frames.h"

#include "ui/Art.h"

#include <QHash>

Frames numberedFrames(const QString &prefix)
{
    // Every portrait of a list asks for the same frames.
    static QHash<QString, Frames> known;
    // A prefix without a first picture stays empty here, so it is looked up again on the next
    // call.
    Frames &frames = known[prefix];
    if (frames.isEmpty()) {
        for (int number = 1; Art::exists(prefix + QString::number(number)); ++number)
            frames.append({prefix + QString::number(number)});
    }
    return frames;
}

Frames labelledFrames(const QString &prefix, const QString &emptyLabel)
{
    Frames frames{Frame{{}, emptyLabel}};
    for (const QString &name : Art::names(prefix))
        frames.append({name, name.mid(prefix.size())});
    return frames;
}

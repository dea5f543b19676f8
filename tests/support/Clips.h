#pragma once

#include "ui/clip/Clip.h"
#include "ui/clip/ClipPainter.h"

#include <stdexcept>

/// The clip of this name, at any depth; names joined by "/" narrow the search.
inline Clip &part(Clip &root, const QString &path)
{
    Clip *found = &root;
    for (const QString &name : path.split('/')) {
        found = found->findChild<Clip *>(name);
        if (!found)
            throw std::runtime_error("There is no clip " + path.toStdString());
    }
    return *found;
}

/// The clip at a small size, for telling whether two states look alike.
inline QImage drawn(const Clip &clip)
{
    return paintClip(clip, (clip.canvas().size() / 3).toSize(), 1);
}

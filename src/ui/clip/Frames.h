#pragma once

#include <QList>
#include <QString>

/// A frame of a clip. Either part may be empty.
struct Frame
{
    QString picture;
    QString label = {};
};

using Frames = QList<Frame>;

/// The pictures `<prefix>1`, `<prefix>2` and so on, as far as the art goes.
Frames numberedFrames(const QString &prefix);

/// An empty frame labelled `emptyLabel`, then every picture `<prefix><label>` under its label.
Frames labelledFrames(const QString &prefix, const QString &emptyLabel);

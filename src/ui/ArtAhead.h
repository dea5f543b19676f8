#pragma once

#include "ui/Art.h"

/// The pictures that the first screen of the last start drew, kept in a file. This start draws
/// them on the thread pool while it builds its window, so that its first frame finds them made.
class ArtAhead
{
public:
    /// Starts drawing what the file lists, and notes what is asked for from now on.
    explicit ArtAhead(QString file);
    /// Waits for the drawing and the writing, which use the art's cache.
    ~ArtAhead();
    ArtAhead(const ArtAhead &) = delete;
    ArtAhead &operator=(const ArtAhead &) = delete;

    /// Keeps what was asked for since for the next start, unless the file lists that already.
    void keep();

private:
    QString m_file;
    QList<Art::Drawing> m_listed;
    bool m_kept = false;
};

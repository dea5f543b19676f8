#pragma once

#include <QObject>

class QQuickWindow;
class ZEVA;

/// Has the thread pool draw the pictures of the last start's first screen while the window is
/// made, and notes those of this start's for the next.
class WarmStart : public QObject
{
public:
    /// Begins drawing, and noting.
    WarmStart();
    /// Stores what was drawn once the first screen has been on show for a frame.
    void watch(QQuickWindow &window, ZEVA &app);

private:
    void finish();
};

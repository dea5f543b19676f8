#pragma once

#include "com/views/kit/Overlay.h"
#include "platform/Timer.h"
#include "ui/clip/ClipHost.h"

/// A line of text, picked at random, that changes while its timer runs.
class TipLine : public Overlay
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    TipLine(QObject *parent, Clock::Duration interval, QStringList tips);

    FIELD(QString, loadingLbl)

    void rndLoadTxt();
    void startTimer() { myTimer.start(); }
    void stopTimer() { myTimer.stop(); }

private:
    QStringList myArr;
    Timer myTimer;
};

/// What covers the game while the player waits.
class LoadingLayout : public TipLine
{
    Q_OBJECT
    QML_VIEW
public:
    explicit LoadingLayout(QObject *parent);

    CHILD(ClipHost, loadinguic)
};

/// The line under the title while the game first loads.
class LoadingTextLayout : public TipLine
{
    Q_OBJECT
    QML_VIEW
public:
    explicit LoadingTextLayout(QObject *parent);
};

#pragma once

#include "platform/Service.h"

#include <QUrl>

#include <chrono>

struct DeviceDetails
{
    QString os;
    QString manufacturer;
    QString model;
    QString name;
    bool jailbroken = false;

    bool isApple() const { return manufacturer == u"Apple"; }
};

/// Local notifications. The same service knows the device, and whether the app is minimized.
class Notifications : public Service
{
    Q_OBJECT
public:
    struct Reminder
    {
        int id = 0;
        std::chrono::seconds delay{};
        QString title;
        QString text;
        QString actionLabel;
    };

    virtual void registerForNotifications() { unsupported(); }
    virtual bool isRegistered() const { unsupported(); }
    virtual void schedule(const Reminder &) { unsupported(); }
    virtual void cancel(int /*id*/) { unsupported(); }
    virtual void cancelAll() { unsupported(); }
    virtual DeviceDetails deviceDetails() const { unsupported(); }

signals:
    void arrived();
    void openedFromNotification();
    void appMinimized();
    void appMaximized();
};

/// The background tune.
class Sound : public Service
{
public:
    /// Plays it from its start, `loops` times.
    virtual void play(int /*loops*/) { unsupported(); }
    virtual void stop() { unsupported(); }
};

/// The process that the game runs in.
class Runtime : public Service
{
    Q_OBJECT
public:
    /// The platform may decline, and the game then goes on.
    virtual void requestExit() { unsupported(); }

    /// Opens a web or app-store link in the system's browser; any other link is ignored.
    void openLink(const QString &link);

signals:
    void deactivated();
    void activated();
    /// The player launched the app: for this run, or again while it was running.
    void invoked();

protected:
    virtual void openUrl(const QUrl &) { unsupported(); }
};

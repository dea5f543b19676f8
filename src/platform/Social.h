/*
 * Declares the sharing, identity and rating services as stubs for a platform to override. Requests
 * return no outcome; sharing and the game centre report theirs through signals, which a caller
 * should connect before it asks.
 */
#pragma once

#include "platform/Service.h"

#include <QStringList>

class SocialSharing : public Service
{
    Q_OBJECT
public:
    struct Share
    {
        QString title;
        QString text;
        QString link;
        QString picture;
    };

    // These two queries answer false in the stub instead of throwing, so they need no guarded()
    // around them.
    virtual bool isFacebookSupported() const { return false; }
    virtual bool isTextMessageSupported() const { return false; }
    virtual void initFacebook(const QString & /*appId*/) { unsupported(); }
    virtual void showFacebookShare(const Share &) { unsupported(); }
    virtual void showTextMessage(const QString & /*text*/, const QString & /*link*/)
    {
        unsupported();
    }

signals:
    void loggedIn();
    void loggedOut();
    void loginCancelled();
    void loginFailed();
    // The result may be left out when emitting; receivers then get an empty string.
    void shareFinished(const QString &result = {});
    void shareCancelled();
    void shareFailed(const QString &error);
};

/// The platform's game centre, which serves only as an identity.
class GameCenter : public Service
{
    Q_OBJECT
public:
    struct Player
    {
        QString alias;
        QString id;
    };

    // Unlike isSupported(), this throws in the stub, so ask that first or call it within
    // guarded().
    virtual bool isAvailable() const { unsupported(); }
    virtual void authenticate() { unsupported(); }
    virtual QString localPlayerId() const { unsupported(); }
    virtual void loadPlayers(const QStringList & /*ids*/) { unsupported(); }

signals:
    void authenticated();
    void authenticationFailed();
    // The type is spelled with its class because moc records parameter types as they are written.
    void playersLoaded(const QList<GameCenter::Player> &players);
    void playersFailed();
};

// It has no signals, so the player's answer is not reported through this interface.
class RatingPrompt : public Service
{
public:
    struct Setup
    {
        QString storeAppId;
        QString title;
        QString message;
        QString accept;
        QString later;
        QString decline;
        int launchesBeforePrompt = 0;
        int eventsBeforePrompt = 0;
        int daysBeforePrompt = 0;
        int daysBeforeReminder = 0;
    };

    virtual void create(const Setup &) { unsupported(); }
    /// The service decides whether this launch is the one to ask at.
    virtual void applicationLaunched() { unsupported(); }
};

#pragma once

#include "platform/Service.h"

#include <functional>
#include <memory>

/// The first interstitial network.
class Interstitials : public Service
{
    Q_OBJECT
public:
    virtual void init(const QString & /*androidId*/, const QString & /*iosId*/) { unsupported(); }
    virtual void useTestDevice() { unsupported(); }
    /// Loads an advert, and shows it the moment that it has loaded.
    virtual void show(const QString & /*androidId*/, const QString & /*iosId*/) { unsupported(); }

signals:
    void failedToReceive();
    void received();
    void screenPresented();
    void screenDismissed();
    void leftApplication();
};

/// The second interstitial network.
class AltInterstitials : public Service
{
    Q_OBJECT
public:
    virtual bool isAndroid() const { return false; }
    virtual bool isIos() const { return false; }
    virtual void start(const QString & /*appId*/, const QString & /*signature*/) { unsupported(); }
    /// Shows an advert at the default location.
    virtual void show() { unsupported(); }

signals:
    void failedToLoad(const QString &location, const QString &error);
    void displayed(const QString &location);
    void clicked(const QString &location);
    void closed(const QString &location);
    void dismissed(const QString &location);
};

/// A named spot of the offer network: its wall of offers, or a rewarded video.
class Placement : public Service
{
    Q_OBJECT
public:
    virtual bool isContentAvailable() const { return false; }
    virtual void requestContent() { unsupported(); }
    virtual void showContent() { unsupported(); }

signals:
    void requestSucceeded();
    void requestFailed();
    void contentReady();
    void contentShown();
    void contentDismissed();
    /// The network asks for a purchase or a reward, and waits until `complete` is called.
    void actionRequested(const std::function<void()> &complete);
};

/// The offer-wall and rewarded-video network.
class OfferNetwork : public Service
{
    Q_OBJECT
public:
    virtual void connectWithKey(const QString & /*sdkKey*/) { unsupported(); }
    virtual void setUserId(const QString & /*id*/) { unsupported(); }
    virtual std::unique_ptr<Placement> makePlacement(const QString & /*name*/)
    {
        return std::make_unique<Placement>();
    }

signals:
    void videoStarted();
    void videoCompleted();
    void videoFailed();
};

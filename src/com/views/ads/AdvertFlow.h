#pragma once

#include "com/models/Model.h"
#include "com/utils/Hold.h"

/// An interstitial advert from its request to its reward, as the satchel picker, the Theatre and
/// the endurance offer all show it. Only the flow that asked for an advert acts on its events, so
/// each show is rewarded once; until it ends, the flow keeps its owner alive.
class AdvertFlow : public QObject
{
    Q_OBJECT
public:
    /// What tells one owner's shows from another's, in the Model and in the debug log. An empty
    /// line is not logged.
    struct Script
    {
        QString adScreen;
        QString launchLine;
        QStringList receivedLines;
        QString dismissedLine;
        /// For the second network. Without an `altClosedLine`, its own event is logged.
        QString altFailedLine;
        QStringList altDisplayedLines;
        QString altClosedLine;
    };

    AdvertFlow(QObject *owner, Script script);

    /// Begins to follow the first or the second network, if the shell has started it. Either may
    /// be called again.
    void listen();
    void listenToAlt();
    /// Asks for an advert. False, with nothing left pending, when the network was never started.
    bool launch();
    void callAltInterstitial();

    static void useTestDeviceForTestAccount();
    /// Stores that the app may now be left for an advert.
    static void markPause();
    static void showCancelledAlert();

signals:
    void watched();
    /// The advert did not load, and this flow's two retries are spent.
    void exhausted();

private:
    bool ownsShow() const;
    void takeShow();
    void request();
    void handOverScreen(const QStringList &lines);
    void finish(const QString &line);
    void onFailed();
    void onReceived();
    void onDismissed();
    void onAltFailed(const QString &location, const QString &error);
    void onAltDisplayed(const QString &location);
    void onAltClicked(const QString &location);
    void onAltClosed(const QString &location);
    void onAltDismissed(const QString &location);
    void onAltEnded(const QString &event);

    Model &m = Model::instance();
    Script m_script;
    int m_attempts = 0;
    Hold m_show{this};
};

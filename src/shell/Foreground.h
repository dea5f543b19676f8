#pragma once

#include "com/models/Model.h"

class ZEVA;

/// What happens when the app goes to the background, and when it returns.
class Foreground : public QObject
{
public:
    explicit Foreground(ZEVA &app);

    void enableListeners();
    void disableListeners();
    bool listenersActive() const { return m_listenersActive; }

    void onMinimized();
    void onMaximized();

private:
    void onDeactivateApp();
    void onActivateApp();
    bool resumeFromPause(const QStringList &pauses);
    void returnHome();

    ZEVA &m_app;
    Model &m = Model::instance();
    bool m_listenersActive = false;
    bool attemptReload = false;
};

#pragma once

#include "platform/Device.h"
#include "platform/desktop/PracticeSheet.h"

#include <QQuickWindow>

/// The runtime of a desktop, on which the game is in the background only while it is minimised.
class Desktop : public Runtime
{
public:
    /// Gives the platform the desktop's own services, and stand-ins for those of the phone that its
    /// config names. Call it before the shell is made; the platform owns the result.
    static Desktop &install();

    /// Follows the stage's window, and shows the phone's sheets on the stage.
    void attach(QQuickItem &stage);

    bool isSupported() const override { return true; }
    /// Declined, since nobody expects a minimised window to close.
    void requestExit() override {}

protected:
    void openUrl(const QUrl &url) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    void onWindowState(Qt::WindowState state);

    PracticeSheet m_sheet;
    bool m_minimised = false;
    bool m_launchReported = false;
};

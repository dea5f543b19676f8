#pragma once

#include "com/models/LudusRecords.h"
#include "com/views/kit/Overlay.h"

/// A small card that sums up a ludus and whom it takes.
class LudusQuickViewLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    FIELD(QString, ludusName)
    FIELD(QString, ludusLogo)
    FIELD(QString, ludusFame)
    /// "Fame: 1200".
    FIELD(QString, fameTxt)
    FIELD(QString, ludusMembers)
    FIELD(QString, ludusDesc)
    FIELD(QString, recruitText)
    FIELD(int, iconB)
    FIELD(int, iconF)
    FIELD(int, iconS)

    void onReload(const CallResult &myData);
    Q_INVOKABLE void closeMe() { visible = false; }
};

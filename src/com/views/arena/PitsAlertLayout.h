#pragma once

#include "com/views/kit/Overlay.h"

/// Tells how a pit fight ended away from its result card.
class PitsAlertLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    FIELD(bool, isWin)
    FIELD(QString, desc)
    // What a win brought. An empty label is left out.
    FIELD(QString, fLbl)
    FIELD(QString, cLbl)
    FIELD(QString, rLbl)
    FIELD(QString, eLbl)

    /// Any kind but "win" is a defeat.
    void open(const QString &kind, const QString &text, const QString &random, const QString &rare,
              const QString &epic, const QString &fame);
};

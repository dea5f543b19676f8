#pragma once

#include "com/views/kit/Overlay.h"

/// Asks before an action that cannot be undone. A screen holds one, and its layout puts it on top.
class ConfirmPanel : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    using Overlay::Overlay;

    FIELD(QString, confirmTxt)
    FIELD(QString, confirmTxtsub)

    /// Shows the question. A later one replaces it.
    void ask(const QString &question, const QString &detail, std::function<void()> onConfirm);
    Q_INVOKABLE void accept();
    Q_INVOKABLE void cancel();

private:
    std::function<void()> m_onConfirm;
};

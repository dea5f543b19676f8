/*
 * Holds one pending action until the player accepts or cancels it.
 */
#include "com/views/kit/ConfirmPanel.h"

void ConfirmPanel::ask(const QString &question, const QString &detail,
                       std::function<void()> onConfirm)
{
    confirmTxt = question;
    confirmTxtsub = detail;
    m_onConfirm = std::move(onConfirm);
    visible = true;
}

void ConfirmPanel::accept()
{
    visible = false;
    // The member is emptied before the call, so an action that asks a new question does not lose
    // it.
    if (const auto action = std::exchange(m_onConfirm, {}))
        action();
}

void ConfirmPanel::cancel()
{
    visible = false;
    m_onConfirm = {};
}

#include "moc_ConfirmPanel.cpp"

/*
 * Keeps the log twice: as rows with the newest first, and as unsent lines with the oldest first,
 * both capped at keptLines. The unsent lines are cleared on the reply and not on sending, so
 * without a reply they go out again next time.
 */
#include "com/views/hud/BugLayout.h"

#include "platform/Platform.h"

#include <QTime>

BugLayout::BugLayout(QObject *parent)
    : Overlay(parent)
{
    promofield.promptWith("Enter Bug Details");
    connect(&promofield, &TextField::accepted, this, &BugLayout::sendLog);
}

void BugLayout::manualLoadBugs(const QString &message)
{
    const auto timeOfDay = platform().clock->now() % 24h;
    const QString line =
        QTime::fromMSecsSinceStartOfDay(int(timeOfDay.count())).toString() + " | " + message;

    moduleLayout.insert<BugItemLayout>(0).details = line;
    if (moduleLayout.count() > keptLines)
        moduleLayout.remove(keptLines);
    m_unsent.append(line);
    if (m_unsent.size() > keptLines)
        m_unsent.removeFirst();
}

void BugLayout::sendLog()
{
    // The note "n" with lines "a" and "b" is sent as "n~~a~b", and without lines as "n~".
    const QString logStr = m_unsent.isEmpty() ? QString() : '~' + m_unsent.join('~');
    CN.once(this, &BugLayout::onSendLog);
    CN.sendCall(remote::sendLog, m.gladiatorName, *promofield.text + '~' + logStr);
}

void BugLayout::onSendLog(const CallResult &)
{
    m_unsent.clear();
    close();
    shell().showAlert("Success!", "Logs have been sent, thank you!");
}

#include "moc_BugLayout.cpp"

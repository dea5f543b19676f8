#pragma once

#include "platform/Platform.h"

#include <QMap>

class MemoryStore : public LocalStore
{
public:
    QString read(const QString &key) override;
    void write(const Values &written) override;

    Values values;
    bool broken = false;
};

/// Services that only note what they are asked. A test plays their part by emitting their signals:
/// `emit platform().interstitials->received()`.
class FakePhone
{
public:
    enum Kind { Android, Ios };

    /// Gives the platform that phone's services. Without this it has none.
    void install(Kind kind);

    /// Each request so far, as "service.operation arguments": "billing.purchase zeva_tokens_10".
    QStringList calls;
    /// How many of those begin with this.
    qsizetype count(const QString &start) const;
    /// The operations, such as "billing.purchase", that throw.
    QStringList failing;

    bool iosPurchasesAvailable = true;
    QString iosReceipt = "receipt";
    bool hasContent = true;
    QMap<int, Notifications::Reminder> reminders;
    /// The placement that was last asked for content or to show it, by name.
    QMap<QString, Placement *> placements;

    void note(const QString &operation, const QStringList &arguments = {});
};

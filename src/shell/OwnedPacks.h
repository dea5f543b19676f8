#pragma once

#include "com/models/Model.h"
#include "com/utils/CallNode.h"

/// Settles the Android token packs that the player still owns at start, one after the other. Each
/// is reported once a gladiator is loaded and consumed only after the reply, so none can be lost.
class OwnedPacks : public QObject
{
public:
    /// Starts billing, where there is any. May throw PlatformError.
    void start();

private:
    void onInventoryLoaded(const QList<Purchase> &owned);
    void updateInventoryMessage();
    void reportPack();
    void onReported(const CallResult &reply);

    Model &m = Model::instance();
    CallNode CN{this};
    bool m_gladiatorLoaded = false;
    QString m_unreported;
    QString m_reported;
};

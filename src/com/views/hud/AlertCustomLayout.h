#pragma once

#include "com/utils/CallNode.h"
#include "com/views/ads/AdvertFlow.h"
#include "com/views/kit/DynamicSQ.h"
#include "com/views/kit/Overlay.h"

/// The offer to a player who has run short of endurance, willpower or tokens.
class AlertCustomLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    explicit AlertCustomLayout(QObject *parent);

    /// The section on show: "endurance", "willpower", "funds" or "mama".
    FIELD(QString, item, "avatar")
    FIELD(QString, title)
    FIELD(QString, desc)
    FIELD(QString, picture)
    CHILD(DynamicSQ, bttnRefill, "REFILL")
    CHILD(DynamicSQ, bttnVideo, "WATCH")
    CHILD(DynamicSQ, bttnStore, "TEMPLE")

    void open(const QString &section);

private:
    void buyOffer(const QString &offer);
    void launchShow();
    void updateStats();
    void onNode(const CallResult &reply);

    CallNode CN{this};
    // The advert's endurance must not wait behind a refill, nor a refill behind it.
    CallNode m_granting{this};
    AdvertFlow m_advert;
};

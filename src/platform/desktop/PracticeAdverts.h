#pragma once

#include "platform/desktop/StandIn.h"

class PracticeInterstitials : public StandIn<Interstitials>
{
public:
    using StandIn::StandIn;

    void init(const QString &, const QString &) override {}
    void useTestDevice() override {}
    void show(const QString &androidId, const QString &iosId) override;
};

class PracticeAltInterstitials : public StandIn<AltInterstitials>
{
public:
    using StandIn::StandIn;

    // Exactly one of the two holds: any configured platform other than "ios" counts as Android.
    bool isAndroid() const override { return !isIos(); }
    bool isIos() const override { return platform().config.platform == u"ios"; }
    void start(const QString &, const QString &) override {}
    void show() override;
};

/// Its wall has no offers, as only a real network could have a server credit them.
class PracticeOfferNetwork : public StandIn<OfferNetwork>
{
public:
    using StandIn::StandIn;

    void connectWithKey(const QString &) override {}
    void setUserId(const QString &) override {}
    std::unique_ptr<Placement> makePlacement(const QString &name) override;
};

/*
 * Builds the one Platform with a system clock and default services, and publishes it through
 * platform(). The store and the remoting start null and must be set before use.
 */
#include "platform/Platform.h"

namespace {

Platform *current = nullptr;

} // namespace

Platform::Platform()
    : clock(std::make_unique<SystemClock>())
    , runtime(std::make_unique<Runtime>())
    , sound(std::make_unique<Sound>())
    , notifications(std::make_unique<Notifications>())
    , gameCenter(std::make_unique<GameCenter>())
    , androidBilling(std::make_unique<AndroidBilling>())
    , iosStore(std::make_unique<IosStore>())
    , interstitials(std::make_unique<Interstitials>())
    , altInterstitials(std::make_unique<AltInterstitials>())
    , offerNetwork(std::make_unique<OfferNetwork>())
    , sharing(std::make_unique<SocialSharing>())
    , ratingPrompt(std::make_unique<RatingPrompt>())
{
    Q_ASSERT(!current);
    current = this;
}

Platform::~Platform()
{
    // Members are destroyed after this body, so their destructors can no longer call platform().
    current = nullptr;
}

Platform &platform()
{
    Q_ASSERT(current);
    return *current;
}

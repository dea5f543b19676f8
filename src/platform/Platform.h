#pragma once

#include "platform/Advertising.h"
#include "platform/Billing.h"
#include "platform/Clock.h"
#include "platform/Config.h"
#include "platform/Device.h"
#include "platform/LocalStore.h"
#include "platform/Remoting.h"
#include "platform/Social.h"

#include <QRandomGenerator>

#include <memory>

/// Everything that the game takes from the world around it. One exists at a time: whoever starts
/// the game makes it, gives it a store and a remoting, and replaces the services that it has.
struct Platform
{
    Platform();
    ~Platform();
    Q_DISABLE_COPY_MOVE(Platform)

    Config config;
    QRandomGenerator random = QRandomGenerator::securelySeeded();
    std::unique_ptr<Clock> clock;
    std::unique_ptr<LocalStore> store;
    std::unique_ptr<Remoting> remoting;

    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Sound> sound;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<GameCenter> gameCenter;
    std::unique_ptr<AndroidBilling> androidBilling;
    std::unique_ptr<IosStore> iosStore;
    std::unique_ptr<Interstitials> interstitials;
    std::unique_ptr<AltInterstitials> altInterstitials;
    std::unique_ptr<OfferNetwork> offerNetwork;
    std::unique_ptr<SocialSharing> sharing;
    std::unique_ptr<RatingPrompt> ratingPrompt;
};

Platform &platform();

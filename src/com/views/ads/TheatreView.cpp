#include "com/views/ads/TheatreView.h"

#include "com/views/kit/Format.h"

TheatreView::TheatreView(QObject *parent)
    : Screen(parent)
    , m_advert(this, {.adScreen = "theatre",
                      .launchLine = "ATTEMPTING TO LOAD INTERSTITIAL",
                      .receivedLines = {"THEATRE PAUSE SET TO 1 - interstitial"},
                      .altFailedLine = "Alt interstitial: FAILED TO LOAD AD",
                      .altDisplayedLines = {"THEATRE PAUSE SET TO 1 - Alt interstitial"}})
{
    bttnShow._bttnType = "video";
    programme.setBinding([this] { return describeProgramme(); });
    connect(&bttnShow, &DynamicSQ::tapped, &m_advert, &AdvertFlow::launch);
    connect(&m_advert, &AdvertFlow::watched, this, &TheatreView::callReward);
    connect(&m_advert, &AdvertFlow::exhausted, this, &TheatreView::callOfferNetwork);
}

void TheatreView::creationComplete()
{
    offerAdapter.serveSatchels();
    m_advert.listenToAlt();
    const bool playsHere = m.theatreShows > 0 && m.interstitialInitiated;
    // A show earned meanwhile waits for the next visit, but the last one of the day closes the
    // Theatre at once: the server would refuse another only after its advert had been watched.
    bttnShow.enabled.setBinding([this, playsHere] { return playsHere && m.theatreShows > 0; });
    if (!playsHere)
        return;
    m_advert.listen();
    shell().log("INTERSTITIAL: THEATRE READY");
}

QString TheatreView::describeProgramme() const
{
    if (!m.interstitialInitiated)
        return "No troupe plays on this device.";
    if (m.theatreShows > 0)
        return "Shows left: " + Format::amount(m.theatreShows);
    return "The actors are resting. Come back later.";
}

void TheatreView::callReward()
{
    shell().showRewards({}, "theatre");
}

void TheatreView::callOfferNetwork()
{
    shell().log("ATTEMPTING TO LOAD OFFER NETWORK");
    m.setRewardPlayer(true);
    if (const auto error = offerAdapter.showTheatre()) {
        // Or the next offer wall to be closed would pay for a show that never ran.
        m.setRewardPlayer(false);
        shell().log("OFFER NETWORK ERROR: " + *error);
    }
}

#include "moc_TheatreView.cpp"

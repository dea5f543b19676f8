/*
 * Shows the text of one section with the buttons that fit it, and carries out the remedy. A refill
 * is paid in tokens, endurance can also come from an advert, and a lack of tokens leads to the
 * temple. The refill and the advert each make their own server call, and both replies end in
 * onNode(), which updates the gladiator and closes the overlay. open() has to come first, since a
 * refill is named after the item it sets.
 */
#include "com/views/hud/AlertCustomLayout.h"

#include "com/models/ChangeReply.h"
#include "com/models/rules/Trade.h"
#include "platform/Platform.h"

namespace {

struct Section
{
    QString title;
    QString text;
    QString picture;
};

const QMap<QString, Section> sections{
    {"endurance",
     {"You Are Exhausted...",
      "A tired gladiator is a dead gladiator. Rest a while, make an offering of tokens, or take in "
      "a show to get your breath back.",
      "button_refill_endurance"}},
    {"willpower",
     {"Your Will Falters...",
      "You lack the willpower for this task. It returns with time, or at once for an offering of "
      "tokens.",
      "button_refill_will"}},
    {"funds",
     {"Not Enough Tokens...", "The Gods do not give credit. The temple can fill your purse again.",
      "tokens_1"}},
    {"mama",
     {"A Mother's Love...",
      "This gladiator's mother stands in your way, and you dare not raise a hand. Choose another "
      "opponent.",
      "offer_mama"}},
};

} // namespace

AlertCustomLayout::AlertCustomLayout(QObject *parent)
    : Overlay(parent)
    , m_advert(this, {.adScreen = "regain",
                      .launchLine = "ADS: LAUNCHSHOW()",
                      .receivedLines = {"INTERSTITIAL: AD LOADED",
                                        "THEATRE PAUSE SET TO 1 - interstitial endurance"},
                      .dismissedLine = "INTERSTITIAL: VIDEO CLOSED"})
{
    bttnRefill._tkns = toText(rules::refillPrice);
    bttnVideo._bttnType = "video";
    // The item is read at the tap and not here, so with "willpower" on show the offer is
    // "refill_willpower".
    connect(&bttnRefill, &DynamicSQ::tapped, this, [this] { buyOffer("refill_" + *item); });
    connect(&bttnVideo, &DynamicSQ::tapped, this, &AlertCustomLayout::launchShow);
    connect(&bttnStore, &DynamicSQ::tapped, this, [this] {
        close();
        shell().goTo(ScreenId::PrayView);
    });
    connect(&m_advert, &AdvertFlow::watched, this, &AlertCustomLayout::updateStats);
    connect(&m_advert, &AdvertFlow::exhausted, this, &AdvertFlow::showCancelledAlert);
}

void AlertCustomLayout::open(const QString &section)
{
    item = section;
    // A section that is not in the map gives empty texts, and then none of the buttons below is
    // visible.
    const Section shown = sections.value(section);
    title = shown.title;
    desc = shown.text;
    picture = shown.picture;

    bttnRefill.visible = section == u"endurance" || section == u"willpower";
    bttnVideo.visible = section == u"endurance";
    bttnStore.visible = section == u"funds";
    // The advert is offered for endurance alone, so the other sections do not listen for one.
    if (bttnVideo.visible)
        m_advert.listen();
}

void AlertCustomLayout::buyOffer(const QString &offer)
{
    // Checked before the call, so a purse below the price is sent to the "funds" section instead
    // of the server. Holding exactly the price is enough.
    if (m.currentTokens < rules::refillPrice) {
        close();
        shell().showCustomize("funds");
        return;
    }
    CN.once(this, &AlertCustomLayout::onNode);
    CN.sendCall(remote::buyOffer, m.gladiatorName, offer, m.getHash());
}

void AlertCustomLayout::launchShow()
{
    // A device without adverts gets the endurance all the same.
    if (!m_advert.launch())
        updateStats();
}

void AlertCustomLayout::updateStats()
{
    m_granting.once(this, &AlertCustomLayout::onNode);
    m_granting.sendCall(remote::checkGladiatorStats, m.gladiatorName, platform().clock->seconds(),
                        "regainEndurance", m.getHash());
}

// Replies to a refill and to an advert are read the same way, so whichever comes first closes the
// overlay.
void AlertCustomLayout::onNode(const CallResult &reply)
{
    m.updateGladiator(ChangeReply::of(reply).gladiator, true);
    close();
}

#include "moc_AlertCustomLayout.cpp"

/*
 * Lets the player pick rewards from eight satchels, two at a time. open leads to reload, which
 * resets the picker and asks the server for an offer; openChest uncovers a satchel from that offer
 * and adds its entry to rewardsArr. Tokens, a video or the offer network raise sacksAllowed for
 * more picks. closeMe ends the opening and sends the collected entries to the server, whose reply
 * refreshes the gladiator.
 */
#include "com/views/store/RewardsChestLayout.h"

#include "com/views/store/SackLayout2.h"

namespace {

constexpr int satchels = 8;
constexpr int picksAtATime = 2;

/// Holds the kind of the opening while the picker is open, so that a game that ended meanwhile
/// can bring it back: the server has counted the opening.
const QString leftOpenKey = "zevarewards";
/// The stored word for the openings after fights, whose kind is empty.
const QString fightKind = "fight";

} // namespace

RewardsChestLayout::RewardsChestLayout(QObject *parent)
    : Overlay(parent)
    , m_advert(this, {.adScreen = "satchels",
                      .launchLine = "ADS: LAUNCHSHOW()",
                      .receivedLines = {"INTERSTITIAL: AD LOADED",
                                        "THEATRE PAUSE SET TO 1 - interstitial satchels"},
                      .dismissedLine = "INTERSTITIAL: VIDEO CLOSED",
                      .altFailedLine = "INTERSTITIAL: FAILED TO LOAD AD",
                      .altDisplayedLines = {"ALT INTERSTITIAL: AD LOADED",
                                            "THEATRE PAUSE SET TO 1 - alt interstitial satchels"},
                      .altClosedLine = "ALT INTERSTITIAL: VIDEO CLOSED"})
{
    for (int number = 1; number <= satchels; ++number) {
        SackLayout2 &sack = sacks.add<SackLayout2>(number);
        // The reference to the sack stays good because reload resets the rows and does not rebuild
        // them.
        connect(&sack, &SackLayout2::tapped, this, [this, &sack] { openChest(sack); });
    }
    bttnVideo._bttnType = "video";
    hint.setBinding(
        [this] { return bttnShow.enabled ? QString() : QString("Tap a satchel to open it."); });
    connect(&bttnSack, &DynamicSQ::tapped, this, &RewardsChestLayout::buySack);
    connect(&bttnVideo, &DynamicSQ::tapped, &m_advert, &AdvertFlow::launch);
    connect(&bttnShow, &DynamicSQ::tapped, this, &RewardsChestLayout::closeMe);
    connect(&m_advert, &AdvertFlow::watched, this, &RewardsChestLayout::grantVideoPicks);
    connect(&m_advert, &AdvertFlow::exhausted, this, &AdvertFlow::showCancelledAlert);
    // No satchels will come; a picker with nothing to pick would only stand in the way.
    connect(&CN, &CallNode::unanswered, this, &RewardsChestLayout::withdraw);
}

void RewardsChestLayout::open(const QString &text, const QString &kind, const QString &title)
{
    typeOfReward = kind;
    rewardsTxt = text.isEmpty() ? "You may select 2 rewards below" : text;
    rewardsLbl = title.isEmpty() ? "REWARDS" : title;
    reload();
}

void RewardsChestLayout::onAdvertsStarted()
{
    m_advert.listen();
    m_advert.listenToAlt();
}

// Returns nothing once withdraw has stored "0", and otherwise the kind to open again. "fight"
// turns back into the empty kind, so a result that holds an empty string still means an opening.
std::optional<QString> RewardsChestLayout::leftOpen() const
{
    const QString kind = m.getGameData(leftOpenKey);
    if (kind == u"0")
        return std::nullopt;
    return kind == fightKind ? QString() : kind;
}

void RewardsChestLayout::reload()
{
    // Stored before the call goes out, so the opening is remembered even if the game ends before
    // the reply.
    m.saveGameData("rewardspause", "1");
    m.saveGameData(leftOpenKey, typeOfReward.isEmpty() ? fightKind : typeOfReward);
    rewardsObj = {};
    rewardsArr.clear();
    sacksOpened = 0;
    sacksAllowed = picksAtATime;
    // Purchases are taken from this copy, as the model's balance waits for the reply to the
    // report. With 50 tokens and a price of 20, two purchases leave 10 and a third is refused.
    tmpTokenCnt = m.currentTokens;

    bttnSack._tkns = toText(m.rdcst);
    // Short of tokens, a tap on it does nothing.
    bttnSack.enabled = true;
    // Only the "theatre" kind depends on allowExtraVideo; the others always start with the video
    // on offer.
    bttnVideo.enabled = typeOfReward != u"theatre" || *m.allowExtraVideo != u"0";
    bttnShow.enabled = false;
    buySackLbl = "Get 2 more selections for " + toText(m.rdcst) + " tokens!";
    for (SackLayout2 *sack : sacks.rowsOf<SackLayout2>())
        sack->resetLayout();
    enableSacks();

    CN.once(this, &RewardsChestLayout::onNodeOffer);
    CN.sendCall(remote::getChestRewards, m.gladiatorName, satchels, typeOfReward, m.getHash());
}

void RewardsChestLayout::onNodeOffer(const CallResult &reply)
{
    rewardsObj = SatchelOfferRecord(reply);
    int offered = 0;
    for (int number = 1; number <= satchels; ++number)
        offered += !rewardsObj.reward(number).isEmpty();
    // With no rewards the picker closes. With just 1, the two picks can't be used up, so openChest
    // would not enable the closing button; it is enabled here instead.
    if (offered == 0)
        withdraw();
    else if (offered < sacksAllowed)
        bttnShow.enabled = true;
}

void RewardsChestLayout::openChest(SackLayout2 &sack)
{
    const QString chest = rewardsObj.reward(sack.number);
    // reload empties the offer, so a tap before the reply finds no chest and costs no pick.
    if (sack.used || sacksOpened >= sacksAllowed || chest.isEmpty())
        return;

    const SatchelReward reward(chest);
    sack.open(reward);
    rewardsArr.append(reward.takenEntry());
    if (++sacksOpened >= sacksAllowed) {
        bttnShow.enabled = true;
        disableSacks();
    }
}

void RewardsChestLayout::enableSacks()
{
    // Opened satchels are enabled again too; the test of used in openChest turns them away.
    for (Component *sack : sacks.rows())
        sack->enabled = true;
    moreSatchels = false;
}

void RewardsChestLayout::disableSacks()
{
    for (Component *sack : sacks.rows())
        sack->enabled = false;
    // After 6 of the 8 satchels more can still be had; after the eighth the purchase button goes
    // off.
    moreSatchels = sacksOpened < satchels;
    if (!moreSatchels)
        bttnSack.enabled = false;
}

void RewardsChestLayout::buySack()
{
    // A purchase waits until the present picks are used up, and the limit stops at 8: from 2 it
    // can be bought up to 4, 6 and 8.
    if (tmpTokenCnt < m.rdcst || sacksOpened < sacksAllowed || sacksAllowed >= satchels)
        return;
    tmpTokenCnt -= m.rdcst;
    // The price goes in the same list as the rewards, so one report settles both: a price of 20
    // becomes "token,-20".
    rewardsArr.append("token,-" + toText(m.rdcst));
    sacksAllowed += picksAtATime;
    enableSacks();
}

void RewardsChestLayout::grantVideoPicks()
{
    // The closing button keeps its state, so a player who has used the first picks may leave these
    // unused.
    sacksAllowed += picksAtATime;
    bttnVideo.enabled = false;
    enableSacks();
}

void RewardsChestLayout::addTokens(double amount)
{
    if (amount > 0)
        rewardsArr.append("token," + toText(amount));
}

void RewardsChestLayout::callOfferNetwork()
{
    calledOfferNetwork = true;
    dispatchEvent(CustomEvent::CALL_OFFER_NETWORK);
}

void RewardsChestLayout::offerNetworkSuccess()
{
    // The flag is cleared as it is read, so one visit to the offer network grants picks once, even
    // if success is announced twice.
    if (std::exchange(calledOfferNetwork, false))
        grantVideoPicks();
}

void RewardsChestLayout::closeMe()
{
    withdraw();
    // withdraw leaves rewardsObj as it was, so this still tells whether an offer ever came;
    // without one there is nothing to report.
    if (rewardsObj.present())
        report();
}

// Ends the opening without a report, which also serves when the call goes unanswered or offers
// nothing. Storing "0" keeps leftOpen from bringing it back.
void RewardsChestLayout::withdraw()
{
    close();
    m.saveGameData("theatrepause", "0");
    m.saveGameData("rewardspause", "0");
    m.saveGameData(leftOpenKey, "0");
}

void RewardsChestLayout::report()
{
    // Uses a node other than the one in reload, so a new opening does not share it with a report
    // that is still unanswered.
    m_reporting.once(this, &RewardsChestLayout::onNodeReported);
    m_reporting.sendCall(remote::updateRewards, m.gladiatorName, rewardsArr, m.getHash());
}

void RewardsChestLayout::onNodeReported(const CallResult &reply)
{
    m.updateGladiator(GladiatorRecord::of(reply), true);
}

#include "moc_RewardsChestLayout.cpp"

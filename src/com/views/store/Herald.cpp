/*
 * Handles promo codes, sharing, text messages and the offer wall. The server judges a promo code,
 * and its reply may refresh the gladiator or switch the player to another one. A share runs from
 * callFacebook through awaitShare to one of three outcomes, which meet in endShare; there the
 * listeners and the hold are dropped and the outcome is sent to the server. The text message and
 * the offer wall are handed over without waiting for a result here.
 */
#include "com/views/store/Herald.h"

#include "com/models/StoreRecords.h"
#include "com/utils/CallNode.h"
#include "platform/Platform.h"

#include <QPointer>
#include <QUrl>

namespace {

struct Verdict
{
    QString title;
    QString text;
};

const QMap<QString, Verdict> promoVerdicts{
    {"OK", {"Promo Code Successful!", "The Promo Code you used has been redeemed!"}},
    {"PROMOUSED", {"Promo Used Already", "You have already used this Promo Code!"}},
    {"FAILED", {"Promo Code Failed", "There is an issue with the Promo Code you used."}},
    {"NOTFOUND", {"Promo Code Failed", "The Promo Code you used does not exist."}},
    {"YOURCODE", {"Promo Code Failed", "You can't use your own Code, tsk tsk..."}},
};

SocialSharing::Share invitation(const QString &code)
{
    const Config &config = platform().config;
    QString picture = config.sharePictureLink;
    // The logo is used only if no picture is configured and there is a website to take it from;
    // otherwise the picture stays empty.
    if (picture.isEmpty() && !config.websiteLink.isEmpty())
        picture = config.websiteLink + "/images/logo_960x640.jpg";
    return {.title = "Join me upon the sands of the Arena!",
            .text = "Join me as I forge myself a God of the Arena through the Honor and Glory of "
                    "battle upon the sands of the Arena! Use my Gladiator Code "
                    + code + " to earn 100 Tokens for free!",
            .link = config.websiteLink,
            .picture = picture};
}

} // namespace

Herald::Herald(QObject *parent)
    : Component(parent)
{
    promofield.promptWith("Enter Promo");
    // Bound rather than set once, so that the note follows the code in the model.
    codeNote.setBinding([this] { return "Your code: " + *m.promoUID; });
    connect(&promofield, &TextField::accepted, this, &Herald::usePromo);
}

void Herald::usePromo()
{
    if (promofield.text->isEmpty() || *promofield.text == u" ")
        return;
    m_promo.once(this, &Herald::onPromoCode);
    m_promo.sendCall(remote::usePromo, m.gladiatorName, promofield.text, m.getHash());
}

void Herald::onPromoCode(const CallResult &reply)
{
    const PromoRecord promo(reply);
    const QString &status = promo.status;
    shell().log("PROMO CODE USED: " + status);
    // A rebirth has no entry in promoVerdicts, so the switch raises no alert here. A status
    // unknown to both the branches and the table is just logged.
    if (status == u"OK")
        m.updateGladiator(GladiatorRecord::of(reply), true);
    else if (status == u"REBIRTH")
        switchGladiator(promo.iamalive);
    if (const auto verdict = promoVerdicts.find(status); verdict != promoVerdicts.end())
        shell().showAlert(verdict->title, verdict->text);
}

void Herald::switchGladiator(const QString &name)
{
    // Storing no name would part the player from the gladiator that they have.
    if (name.isEmpty())
        return;
    // The new name is in the model and in storage before the shell is told to load, since
    // loadGladiator is given no name.
    m.setGladiatorName(name);
    m.saveGameData("zevacharacter", name);
    shell().setUser();
    shell().loadGladiator();
}

void Herald::callFacebook()
{
    if (!platform().sharing->isSupported())
        return;
    shell().disableListeners();
    m.saveGameData("facebookpause", "1");
    // Listening starts before the share is shown, so an outcome that comes at once is not missed.
    // An error from the call itself takes the same way out as a failed share.
    awaitShare();
    if (const auto error =
            guarded([this] { platform().sharing->showFacebookShare(invitation(m.promoUID)); }))
        onShareFailed(*error);
}

void Herald::awaitShare()
{
    // A share whose login was cancelled has no outcome, and must not claim that of the next.
    static QPointer<Herald> latest;
    // The pointer turns null when its Herald is destroyed, so a later share never reaches a dead
    // one. A second share from the same Herald comes through here too; without dropping the first
    // connections, each handler would run twice.
    if (latest)
        latest->stopAwaitingShare();
    latest = this;

    m_sharing.engage();
    const SocialSharing *sharing = platform().sharing.get();
    connect(sharing, &SocialSharing::shareFinished, this, &Herald::onShareFinished);
    connect(sharing, &SocialSharing::shareCancelled, this, &Herald::onShareCancelled);
    connect(sharing, &SocialSharing::shareFailed, this, &Herald::onShareFailed);
}

void Herald::stopAwaitingShare()
{
    // Cuts all connections from the sharing object to this Herald at once, and gives up the hold
    // that awaitShare took.
    platform().sharing->disconnect(this);
    m_sharing.release();
}

void Herald::onShareFinished(const QString &result)
{
    shell().log("FACEBOOK SHARE SUCCESSFUL: " + result);
    shell().showAlert("You Honor Us...",
                      "Thank you for supporting the us! May the Gods smile upon you in battle!");
    endShare("Success");
}

void Herald::onShareCancelled()
{
    shell().log("FACEBOOK SHARE CANCELLED");
    endShare("Cancelled");
}

void Herald::onShareFailed(const QString &error)
{
    shell().log("FACEBOOK SHARE FAILED: " + error);
    endShare("Failed: " + error);
}

void Herald::endShare(const QString &outcome)
{
    // Listening stops first, so that a further signal cannot report the same share again.
    stopAwaitingShare();
    CallNode::fresh(this).sendCall(remote::addHistory, m.gladiatorName, "FaceBook Shared!",
                                   outcome);
    m.saveGameData("facebookpause", "0");
}

void Herald::sendSMS()
{
    SocialSharing &sharing = *platform().sharing;
    if (!sharing.isTextMessageSupported())
        return;
    const Config &config = platform().config;
    const QString text = "Join me upon the sands of the Arena in Velcarion!";
    guarded([&] {
        // The call takes a single link. Apple devices get the App Store's; others get the Play
        // Store's, with the website's bare host name added to the text.
        if (*m.deviceType == u"Apple")
            sharing.showTextMessage(text, config.appStoreLink);
        else
            sharing.showTextMessage(text + ' ' + QUrl(config.websiteLink).host(),
                                    config.playStoreLink);
    });
}

void Herald::checkOfferWall()
{
    // The entry shows only when both flags of the model are set.
    offertokens = m.offertokens && m.showOfferwall;
    if (offertokens)
        shell().log("OFFERWALL: SUPPORTED");
}

void Herald::callOfferNetwork()
{
    // Marked as seen before the wall is tried, so a wall that fails to load counts as well.
    m.saveGameData("offerseen", "1");
    m.setOfferwallFound(true);
    shell().log("ATTEMPTING TO LOAD OFFER NETWORK");
    if (const auto error = offerAdapter.showWall())
        shell().log("OFFER NETWORK ERROR: " + *error);
}

#include "moc_Herald.cpp"

/*
 * Turns the post records of a reply into rows and lets the player act on them. NewsBoard::loadNews
 * adds a row for each record; the row takes its text from the record, and its icon and colours
 * from a table keyed by category. On a request the two buttons send the decision through join, and
 * onDecision then rewrites the same row from the reply, without loading the board again.
 */
#include "com/views/social/TribuneLayout.h"

#include "com/models/Rows.h"
#include "com/models/SocialRecords.h"
#include "com/views/kit/ListParts.h"
#include "platform/Platform.h"

namespace {

constexpr QRgb blue = 0x0000FF;
constexpr QRgb red = 0xFF0000;
constexpr QRgb green = 0x00FF00;
constexpr QRgb grey = 0x666666;
constexpr QRgb darkInk = 0x2F2B21;

struct PostStyle
{
    QStringView category;
    const char *icon;
    QRgb background;
    QRgb text = darkInk;

    /// A notice is written light on grey, and leads to no profile.
    bool isNotice() const { return background == grey; }
};

constexpr PostStyle otherPosts{u"", "icon_fame", green};
constexpr PostStyle postStyles[] = {
    {u"chat", "icon_chat", blue},
    {u"mark", "wanted", red},
    {u"combat", "attack_icon_nobg", red},
    {u"request", "icon_members", green},
    {u"note", "offer_message", grey, 0xFFFFFF},
    {u"donation", "crate", grey, 0xFFFFFF},
    {u"bad", "icon_skull", grey, 0xFF2222},
    {u"good", "icon_check", grey, 0x22FF22},
};

} // namespace

TribuneLayout::TribuneLayout(QObject *parent, const NewsPostRecord &post)
    : Component(parent)
    , newsID(post.id)
{
    attackerID = post.attacker_id;
    postName = "Post from " + attackerID;
    if (post.category == u"chat")
        title = post.attacker_id;
    desc = post.desc;
    time = post.ageText(platform().clock->seconds());
    isRequest = post.category == u"request";
    takeStyle(post.category);
    connect(&bttnAccept, &DynamicSQ::tapped, this, [this] { join("true"); });
    connect(&bttnReject, &DynamicSQ::tapped, this, [this] { join("false"); });
}

void TribuneLayout::takeStyle(const QString &category)
{
    const PostStyle *found = std::ranges::find(postStyles, category, &PostStyle::category);
    // A category that the table lacks, such as "duel", gets the fame icon on green with dark ink.
    const PostStyle &style = found == std::end(postStyles) ? otherPosts : *found;
    icon = style.icon;
    clr = QColor(style.background);
    clrFont = QColor(style.text);
    outlined = style.isNotice();
    viewable = !style.isNotice();
}

void TribuneLayout::view()
{
    if (viewable)
        shell().showEnemy(attackerID);
}

void TribuneLayout::attack()
{
    m.setTribuneDefender(attackerID);
    shell().goTo(ScreenId::ArenaView, true);
}

void TribuneLayout::join(const QString &decision)
{
    CN.once(this, &TribuneLayout::onDecision);
    CN.sendCall(remote::ludusProcessRequest, m.gladiatorName, attackerID, m.ludus, decision,
                newsID);
}

void TribuneLayout::onDecision(const CallResult &reply)
{
    const RequestDecisionRecord decision(reply);
    const OutcomeBlock &outcome = decision.outcome;
    // Either refusal leaves isRequest and the text as they were; an accepted decision is what
    // closes the request.
    if (outcome.failed() && outcome.reason == u"MAXMEMBERS") {
        shell().showAlert("Already Full...", "This Ludus already has too many members.");
    } else if (outcome.failed() && outcome.reason == u"ALREADYJOINED") {
        shell().showAlert("Somethin Odd...", "It appears they are already in a Ludus.");
    } else if (outcome.ok()) {
        desc = decision.desc.toHtmlEscaped();
        viewable = false;
        isRequest = false;
        // Grey alone marks a decision without a verdict; for "good" or "bad", takeStyle also
        // replaces the icon, the ink and the outline.
        clr = QColor(grey);
        if (decision.color == u"good" || decision.color == u"bad")
            takeStyle(decision.color);
    }

    // The roster is taken whenever the reply carries one, even beside a refusal.
    if (decision.ludus)
        m.updateLudusRoster(*decision.ludus);
}

void NewsBoard::loadNews(const CallResult &reply)
{
    // The rows of the last reply go first, or a second load would show its posts beneath them.
    clear();
    add<StubBlock>(10);
    for (const NewsPostRecord &post : ::rowsOf<NewsPostRecord>(reply))
        add<TribuneLayout>(post);
    Model::instance().markTribuneRead();
}

#include "moc_TribuneLayout.cpp"

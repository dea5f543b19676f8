/*
 * Lists the kinds of follower and carries out attracting and disowning them. Its rows are built
 * once, hidden, and loadFollowers fills them from the cached list of kinds and the player's own
 * followers. Row events come back to recruitFollower and disbandFollower, which send the calls.
 * Both replies end in onNodeFollowersChanged, which updates the model and fills the rows again.
 */
#include "com/views/progress/FollowersView.h"

#include "com/models/ChangeReply.h"
#include "com/models/Rows.h"
#include "com/views/progress/FollowerActiveLayout.h"

namespace {

/// The kinds in the order of the list, each with the number of its picture.
constexpr std::pair<const char *, int> kinds[] = {
    {"Slaves", 1},     {"Commoners", 2}, {"Foreigners", 3},   {"Apprentices", 4}, {"Actors", 5},
    {"Artisans", 6},   {"Soldiers", 7},  {"Philosophers", 8}, {"Augurs", 9},      {"Clergy", 10},
    {"Investors", 11}, {"Praetors", 12}, {"Senators", 13},    {"Consol", 14},     {"Doctore", 22},
    {"Mother", 20},    {"Maiden", 21}};

} // namespace

FollowersView::FollowersView(QObject *parent)
    : Screen(parent)
{
    dsc.desc = "Members of the Roman populace often follow Gladiators and provide a study income "
               "through wages and offerings. You can ATTRACT these Romans to follow you, though at "
               "a cost. You may also DISOWN those who follow you to regain some coin if needed, "
               "though at a loss.";
    // The names double as keys: loadFollowers matches them to the records' names, so a changed
    // spelling here would leave that row hidden.
    for (const auto &[name, picture] : kinds)
        m_kinds.append(
            new FollowerActiveLayout(this, name, "follower_" + QString::number(picture)));
    listen(CustomEvent::RECRUIT_FOLLOWER, this, &FollowersView::recruitFollower);
    listen(CustomEvent::DISBAND_FOLLOWER, this, &FollowersView::disbandFollower);
}

void FollowersView::creationComplete()
{
    offerTutorial("followers",
                  "Followers are members of the Roman populace that support the Gladiators and "
                  "help bring them income. Here you can attract Followers to your cause and in "
                  "turn they will reward you with coin on a continuos basis.");
    callSettings();
}

void FollowersView::callSettings()
{
    followersObj = m.followersObj();
    loadFollowers();
}

void FollowersView::onNode(const CallResult &reply)
{
    // The reply goes into the model first, because callSettings reads the list back from there and
    // not from the reply.
    m.cache(Model::Block::Followers, reply);
    callSettings();
}

void FollowersView::loadFollowers()
{
    const QStringList owned = splitList(m.followersList);
    // Records without a row are passed over, and a row without a record keeps its present state.
    for (const FollowerRecord &record : rowsOf<FollowerRecord>(followersObj)) {
        for (FollowerActiveLayout *kind : std::as_const(m_kinds)) {
            if (*kind->followerName == record.name)
                kind->fill(record, record.ownedIn(owned));
        }
    }

    // The description always comes first and the end block last, with just the visible kinds
    // between them, in the order of the table. This must follow the filling, which decides what is
    // visible.
    QList<Component *> rows{&dsc};
    std::ranges::copy_if(m_kinds, std::back_inserter(rows),
                         [](const Component *kind) { return *kind->visible; });
    rows.append(&m_listEnd);
    // Showing the same rows anew would scroll the list away from under the player's finger.
    if (rows != moduleLayout.rows())
        moduleLayout.show(rows);
}

void FollowersView::recruitFollower(const FollowerChoice &follower)
{
    // The price is compared with the currency that the kind is paid in, and an equal amount is
    // enough. A shortfall ends in an alert, without a call to the server.
    if (!follower.paidInCoin && m.currentTokens < follower.cost) {
        shell().showAlert("You Lack The Tokens...",
                          "You will need more Tokens to sway this follower...");
    } else if (follower.paidInCoin && m.currentCoin < follower.cost) {
        shell().showAlert("You Lack The Coin...",
                          "You need to gather more coin before you recruit further...");
    } else {
        CN.once(this, &FollowersView::onNodeFollowersChanged);
        CN.sendCall(remote::recruitFollower, m.gladiatorName, follower.id, m.getHash());
    }
}

void FollowersView::disbandFollower(const FollowerChoice &follower)
{
    // The id is copied into the callback, because the answer may come after the follower reference
    // has gone. Nothing is sent unless the callback runs.
    confirm.ask("Disown one follower (" + follower.name + ")?",
                "You will regain only a part of what you paid.",
                [this, id = follower.id] { confirmDisbandFollower(id); });
}

void FollowersView::confirmDisbandFollower(const QString &id)
{
    CN.once(this, &FollowersView::onNodeFollowersChanged);
    CN.sendCall(remote::disbandFollower, m.gladiatorName, id, m.getHash());
}

void FollowersView::onNodeFollowersChanged(const CallResult &reply)
{
    // The model must be updated before the rows are filled, since owned counts, prices and enabled
    // buttons are all read from it. The list of kinds is not fetched again.
    m.updateGladiator(ChangeReply::of(reply).gladiator);
    loadFollowers();
}

#include "moc_FollowersView.cpp"

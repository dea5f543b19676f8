/*
 * Acts out sharing, login and the rating prompt on the practice sheet, with the local store as
 * their memory. Sharing answers only through the choice made on its page. Login must come before
 * the player's id can be read or looked up. The rating prompt counts each launch in the store, and
 * its choices decide when it may ask again.
 */
#include "platform/desktop/PracticeSocial.h"

#include <QUuid>

namespace {

const QString playerKey = "practice/player";
const QString launchesKey = "practice/launches";
/// The second from which the rating prompt may ask, or `never`.
const QString askFromKey = "practice/ask_from";
const QString never = "never";

QString withLink(const QString &text, const QString &link)
{
    return link.isEmpty() ? text : text + '\n' + link;
}

QString daysFromNow(int days)
{
    const auto then = platform().clock->now() + std::chrono::days(days);
    return QString::number(std::chrono::floor<std::chrono::seconds>(then).count());
}

std::function<void()> askFrom(const QString &when)
{
    // Runs when the choice is made, but `when` is fixed as the prompt goes up, so a reminder
    // counts its days from then.
    return [when] { guarded([&when] { platform().store->write({{askFromKey, when}}); }); };
}

} // namespace

void PracticeSharing::showFacebookShare(const Share &share)
{
    ask({.service = "Share",
         .title = share.title,
         .text = withLink(share.text, share.link),
         .footnote = "This is a practice post: nothing is published.",
         .choices = {{"Post", [this] { emit shareFinished(); }},
                     {"Cancel", [this] { emit shareCancelled(); }}}});
}

void PracticeSharing::showTextMessage(const QString &text, const QString &link)
{
    // Neither choice has an outcome, so both just close the page and no signal follows.
    ask({.service = "Messages",
         .title = "New message",
         .text = withLink(text, link),
         .footnote = "This is a practice message: nothing is sent.",
         .choices = {{"Send"}, {"Cancel"}}});
}

void PracticeGameCenter::authenticate()
{
    later([this] {
        const auto error = guarded([this] {
            // Two copies on one data folder that log in together become one player.
            platform().store->update({playerKey}, [this](const LocalStore::Values &stored) {
                // Read and written back in one update: a stored id is kept, and a new one is made
                // only if there is none.
                m_playerId = stored[playerKey];
                if (m_playerId.isEmpty())
                    m_playerId = "G:" + QUuid::createUuid().toString(QUuid::Id128);
                return LocalStore::Values{{playerKey, m_playerId}};
            });
        });
        if (error)
            emit authenticationFailed();
        else
            emit authenticated();
    });
}

void PracticeGameCenter::loadPlayers(const QStringList &ids)
{
    QList<Player> players;
    // Only the local player is known. Other ids are left out of the answer, which may be an empty
    // list.
    if (ids.contains(m_playerId))
        players.append({"Practice player", m_playerId});
    later([this, players] { emit playersLoaded(players); });
}

void PracticeRatingPrompt::applicationLaunched()
{
    qint64 launches = 0;
    QString from;
    // Two copies on one data folder may start together, and each launch must count.
    platform().store->update({launchesKey, askFromKey}, [&](const LocalStore::Values &stored) {
        // A missing count reads as 0, so the first launch is number 1 and sets the waiting time;
        // later launches carry the stored value over unchanged.
        launches = qint64(stored[launchesKey].toInt()) + 1;
        from = launches == 1 ? daysFromNow(m_setup.daysBeforePrompt) : stored[askFromKey];
        return LocalStore::Values{{launchesKey, QString::number(launches)}, {askFromKey, from}};
    });
    // With 3 launches and 2 days set up, a third launch on day 1 stays quiet, and a fourth on day
    // 3 asks. `never` needs its own test, since it would convert to 0, a time long past.
    if (launches < m_setup.launchesBeforePrompt || from == never
        || from.toDouble() > platform().clock->seconds())
        return;

    // Closing the program without a choice writes nothing, so the next launch asks again.
    ask({.service = "Rate this app",
         .title = m_setup.title,
         .text = m_setup.message,
         .footnote = "This is a practice prompt: no rating is sent.",
         .choices = {{m_setup.accept, askFrom(never)},
                     {m_setup.later, askFrom(daysFromNow(m_setup.daysBeforeReminder))},
                     {m_setup.decline, askFrom(never)}}});
}

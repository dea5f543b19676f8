/*
 * Shows the shared chat and keeps it fresh by polling. A listing asks from "0" and rebuilds the
 * rows, while a poll asks from the id saved under lastSeenKey and adds to them. Both end in
 * showLines(), which restarts the one-shot timer if the overlay is visible. A post takes the place
 * of a pending read, and the lines in its reply are shown in the same way.
 */
#include "com/views/social/ChatViewLayout.h"

#include "com/models/SocialRecords.h"
#include "com/views/kit/ListParts.h"
#include "com/views/social/ChatLayout.h"

namespace {

constexpr QStringView lastSeenKey = u"zeva_global_chat";

} // namespace

ChatViewLayout::ChatViewLayout(QObject *parent)
    : Overlay(parent)
{
    connect(&composer, &Composer::posted, this, &ChatViewLayout::post);
    // post() stops the timer, and without a reply onPost() cannot restart it, so polling would end
    // here.
    connect(&m_posting, &CallNode::unanswered, this, &ChatViewLayout::setChatScreenTimer);
}

void ChatViewLayout::onLoad()
{
    callSettings();
    m.listen(CustomEvent::STATUS_UPDATE, this, &ChatViewLayout::followGladiator);
}

void ChatViewLayout::followGladiator()
{
    const auto allowed = [this] { return !m.gladiatorName->isEmpty() && m.currentLevel > 0; };
    // Starting it again at every update would keep a busy player's heartbeat from ever coming due.
    if (!std::exchange(m_heartbeatAllowed, allowed()))
        m_heartbeat.setChatTimer(allowed);
}

void ChatViewLayout::callSettings()
{
    askForLines("0", &ChatViewLayout::onListing);
}

void ChatViewLayout::chkChatScreen()
{
    askForLines(m.getGameData(lastSeenKey.toString()), &ChatViewLayout::loadChat);
}

void ChatViewLayout::askForLines(const QString &lastSeen,
                                 void (ChatViewLayout::*handler)(const CallResult &))
{
    // No poll may come due while this request is out. The timer starts again once the reply has
    // been shown.
    chattmr.stop();
    CallNode &node = m_reading.emplace(this);
    node.once(this, handler);
    node.sendCall(remote::chatMessages, lastSeen);
}

void ChatViewLayout::onListing(const CallResult &reply)
{
    moduleLayout.clear();
    moduleLayout.add<StubBlock>(10);
    loadChat(reply);
}

void ChatViewLayout::loadChat(const CallResult &reply)
{
    showLines(ChatReply(reply).lines);
}

void ChatViewLayout::showLines(const QList<ChatMessageRecord> &lines)
{
    // The lines come oldest first, so inserting each at the top turns 7, 8, 9 into 9, 8, 7.
    for (const ChatMessageRecord &line : lines)
        moduleLayout.insert<ChatLayout>(0, line);
    // An empty reply keeps the saved id and the bubble as they were, but the timer below still
    // restarts.
    if (!lines.isEmpty()) {
        const ChatMessageRecord &newest = lines.last();
        m.saveGameData(lastSeenKey.toString(), newest.id);
        shell().setChatBubble(newest.character_id, newest.desc);
    }
    setChatScreenTimer();
}

void ChatViewLayout::setChatScreenTimer()
{
    // A reply may arrive after onHidden() has stopped the timer, and must not set it going again.
    if (visible)
        chattmr.restart();
}

void ChatViewLayout::post(const QString &text)
{
    // A second tap while a post is out is dropped, so the same text is not sent twice.
    if (m_posting.busy())
        return;
    chattmr.stop();
    m_reading.reset();
    m_posting.once(this, &ChatViewLayout::onPost);
    m_posting.sendCall(remote::chatUpdate, m.gladiatorName, text,
                       m.getGameData(lastSeenKey.toString()));
}

void ChatViewLayout::onPost(const CallResult &reply)
{
    const ChatReply chat(reply);
    // The text stays in the composer for the player to change. showLines() is not reached, so the
    // timer is restarted here.
    if (chat.refused) {
        shell().showAlert("Tsk Tsk...", "Please refrain from using naughty language... some "
                                        "Gladiators are sensitive!");
        setChatScreenTimer();
        return;
    }
    composer.clear();
    showLines(chat.lines);
}

#include "moc_ChatViewLayout.cpp"

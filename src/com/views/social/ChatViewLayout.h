#pragma once

#include "com/models/NewsRecords.h"
#include "com/utils/CallNode.h"
#include "com/views/kit/Overlay.h"
#include "com/views/kit/RowList.h"
#include "com/views/social/Composer.h"

/// The chat that all players share, newest line first. It also feeds the status bar's chat line.
class ChatViewLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    explicit ChatViewLayout(QObject *parent);

    CHILD(RowList, moduleLayout)
    CHILD(Composer, composer)

    /// Runs once, when the shell starts.
    void onLoad();
    void open() { callSettings(); }
    void onHidden() override { chattmr.stop(); }

private:
    void followGladiator();
    void callSettings();
    void chkChatScreen();
    void askForLines(const QString &lastSeen, void (ChatViewLayout::*handler)(const CallResult &));
    void onListing(const CallResult &reply);
    void loadChat(const CallResult &reply);
    void showLines(const QList<ChatMessageRecord> &lines);
    void setChatScreenTimer();
    void post(const QString &text);
    void onPost(const CallResult &reply);

    Timer chattmr{4s, Timer::Once, [this] { chkChatScreen(); }};
    /// The latest listing or poll. A later request drops it, as both would bring the same lines.
    std::optional<CallNode> m_reading;
    CallNode m_posting{this};
    CallNode m_heartbeat{this};
    bool m_heartbeatAllowed = false;
};

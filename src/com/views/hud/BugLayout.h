#pragma once

#include "com/utils/CallNode.h"
#include "com/views/kit/Overlay.h"
#include "com/views/kit/RowList.h"
#include "com/views/kit/TextField.h"

/// One line of the debug log.
class BugItemLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    using Component::Component;

    FIELD(QString, details)
};

/// The debug log, newest line first, which the player can send to the server with a note.
class BugLayout : public Overlay
{
    Q_OBJECT
    QML_VIEW
public:
    static constexpr int keptLines = 2000;

    explicit BugLayout(QObject *parent);

    CHILD(RowList, moduleLayout)
    CHILD(TextField, promofield)

    void manualLoadBugs(const QString &message);
    Q_INVOKABLE void sendLog();

private:
    void onSendLog(const CallResult &reply);

    CallNode CN{this};
    QStringList m_unsent;
};

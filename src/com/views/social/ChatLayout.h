#pragma once

#include "com/models/NewsRecords.h"
#include "com/views/kit/Component.h"
#include "com/views/kit/Theme.h"

/// A line of the chat, in its bubble.
class ChatLayout : public Component
{
    Q_OBJECT
    QML_VIEW
public:
    ChatLayout(QObject *parent, const ChatMessageRecord &line);

    /// The sender.
    FIELD(QString, attackerID)
    FIELD(QString, desc)
    FIELD(QString, time)
    FIELD(QColor, clr)
    FIELD(QColor, clrFont, Theme::white)
    FIELD(QColor, titleColor, Theme::gold)
    /// The side that the bubble keeps to. The game's own lines are centred, and fill the row.
    FIELD(int, side, Qt::AlignHCenter)
    /// The bubble fills the row.
    FIELD(bool, wide)
    /// The bubble keeps to the right.
    FIELD(bool, onRight)
    /// "Line from Crixus".
    FIELD(QString, lineName)
    FIELD(bool, viewable)

    Q_INVOKABLE void view();
};

/*
 * Chooses the look of a chat line by its sender: the game, the player or someone else. The
 * constructor sets the fields once, and `wide` and `onRight` follow `side`.
 */
#include "com/views/social/ChatLayout.h"

#include "platform/Platform.h"

namespace {

// QColor ignores the alpha byte of a QRgb, so these colours are opaque without one.
constexpr QRgb adminBubble = 0xA42DFF;
constexpr QRgb ownBubble = 0xBAD8F5;
constexpr QRgb otherBubble = 0x4376A9;
constexpr QRgb otherName = 0x5EBDE3;

} // namespace

ChatLayout::ChatLayout(QObject *parent, const ChatMessageRecord &line)
    : Component(parent)
{
    wide.setBinding([this] { return side == Qt::AlignHCenter; });
    onRight.setBinding([this] { return side == Qt::AlignRight; });
    attackerID = line.character_id;
    lineName = "Line from " + attackerID;
    desc = line.desc;
    // The side and the font and title colours keep their defaults here: centred, white and gold.
    if (line.character_id == u"Admin") {
        clr = QColor(adminBubble);
    } else if (line.character_id == *m.gladiatorName) {
        clr = QColor(ownBubble);
        clrFont = QColor(Qt::black);
        titleColor = Theme::white;
        side = Qt::AlignRight;
    } else {
        clr = QColor(otherBubble);
        titleColor = QColor(otherName);
        side = Qt::AlignLeft;
        time = line.ageText(platform().clock->seconds());
        viewable = true;
    }
}

void ChatLayout::view()
{
    // Only the branch for other players sets this, so a tap on any other line does nothing.
    if (viewable)
        shell().showEnemy(attackerID);
}

#include "moc_ChatLayout.cpp"

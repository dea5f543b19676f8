/*
 * Loads the posts of the player's ludus straight into the board through a fresh call node. A line
 * from the composer goes to the same ludus; its reply empties the field, sets the model's news
 * hold and leads to the ludus screen.
 */
#include "com/views/social/LudusTribuneViewLayout.h"

LudusTribuneViewLayout::LudusTribuneViewLayout(QObject *parent)
    : Component(parent)
{
    connect(&composer, &Composer::posted, this, &LudusTribuneViewLayout::post);
}

void LudusTribuneViewLayout::callSettings()
{
    CallNode &node = CallNode::fresh(this);
    node.once(&moduleLayout, &NewsBoard::loadNews);
    node.sendCall(remote::ludusTribune, m.ludus);
}

void LudusTribuneViewLayout::post(const QString &text)
{
    CN.once(this, &LudusTribuneViewLayout::onPost);
    CN.sendCall(remote::ludusPost, m.ludus, m.gladiatorName, "chat", text);
}

void LudusTribuneViewLayout::onPost(const CallResult & /*reply*/)
{
    composer.clear();
    m.setNewsPostHold(true);
    shell().goTo(ScreenId::LudusView);
}

#include "moc_LudusTribuneViewLayout.cpp"

/*
 * Asks for the player's posts and fills the board, then closes the profile of posts with no named
 * sender; the rows must exist before their flags are set.
 */
#include "com/views/social/TribuneView.h"

void TribuneView::creationComplete()
{
    CN.once(this, &TribuneView::loadNews);
    CN.sendCall(remote::updateTribune, m.gladiatorName);
}

void TribuneView::loadNews(const CallResult &reply)
{
    moduleLayout.loadNews(reply);
    const QList<TribuneLayout *> posts = moduleLayout.rowsOf<TribuneLayout>();
    for (TribuneLayout *post : posts) {
        if (post->attackerID->isEmpty() || *post->attackerID == u"Someone")
            post->viewable = false;
    }
    noNews = posts.isEmpty();
}

#include "moc_TribuneView.cpp"

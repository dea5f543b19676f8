/*
 * Copies a question's record into display fields; a record without a URL gets no link and the
 * plain text colour.
 */
#include "com/views/hud/FaqLayout.h"

#include "com/views/kit/Theme.h"
#include "platform/Platform.h"

FaqLayout::FaqLayout(QObject *parent, const FaqRecord &faq)
    : Component(parent)
{
    title = faq.title;
    desc = faq.desc;
    targetURL = faq.url;
    hasLink = !targetURL->isEmpty();
    descColor = hasLink ? Theme::blue : Theme::cream;
}

void FaqLayout::openLink()
{
    platform().runtime->openLink(targetURL);
}

#include "moc_FaqLayout.cpp"

#include "com/views/hud/FaqLayout.h"

#include "com/views/kit/Theme.h"
#include "platform/Platform.h"

FaqLayout::FaqLayout(QObject *parent, const CallResult &record)
    : Component(parent)
{
    title = record["title"].text();
    desc = record["desc"].text();
    targetURL = record["url"].text();
    hasLink = !targetURL->isEmpty();
    descColor = hasLink ? Theme::blue : Theme::cream;
}

void FaqLayout::openLink()
{
    platform().runtime->openLink(targetURL);
}

#include "moc_FaqLayout.cpp"

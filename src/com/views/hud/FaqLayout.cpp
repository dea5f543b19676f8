#include "com/views/hud/FaqLayout.h"

#include "platform/Platform.h"

FaqLayout::FaqLayout(QObject *parent, const CallResult &record)
    : Component(parent)
{
    title = record["title"].text();
    desc = record["desc"].text();
    targetURL = record["url"].text();
}

void FaqLayout::openLink()
{
    platform().runtime->openLink(targetURL);
}

#include "moc_FaqLayout.cpp"

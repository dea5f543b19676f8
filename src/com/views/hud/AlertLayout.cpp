#include "com/views/hud/AlertLayout.h"

#include "platform/Platform.h"

void AlertLayout::closeMe()
{
    if (url->isEmpty())
        close();
    else
        platform().runtime->openLink(url);
}

#include "moc_AlertLayout.cpp"

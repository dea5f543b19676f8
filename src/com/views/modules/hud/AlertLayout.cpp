/*
 * Hides the alert, or opens its link instead when it has one.
 */
#include "com/views/modules/hud/AlertLayout.h"

#include "platform/Platform.h"

void AlertLayout::closeMe()
{
    if (url->isEmpty())
        shell().hideAlert();
    else
        platform().runtime->openLink(url);
}

#include "moc_AlertLayout.cpp"

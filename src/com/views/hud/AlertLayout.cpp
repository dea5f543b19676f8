/*
 * Shows a message whose single button closes it or opens a link, depending on whether url is
 * empty.
 */
#include "com/views/hud/AlertLayout.h"

#include "platform/Platform.h"

AlertLayout::AlertLayout(QObject *parent)
    : Overlay(parent)
{
    buttonText.setBinding([this] { return QString(url->isEmpty() ? "OK" : "UPDATE"); });
}

void AlertLayout::closeMe()
{
    if (url->isEmpty())
        close();
    else
        platform().runtime->openLink(url);
}

#include "moc_AlertLayout.cpp"

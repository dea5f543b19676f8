#include "platform/Device.h"

#include <QStringList>

void Runtime::openLink(const QString &link)
{
    // Links come from the server, and other schemes can open files or start programs.
    static const QStringList allowed{"http", "https", "market", "itms", "itms-apps"};
    const QUrl url(link);
    if (url.isValid() && allowed.contains(url.scheme()))
        guarded([&] { openUrl(url); });
}

#include "moc_Device.cpp"

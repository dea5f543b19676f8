/*
 * Loads the tune plugin at the first play and keeps its player for later calls; a stop before that
 * does nothing and loads nothing.
 */
#include "platform/desktop/DesktopSound.h"

#include "platform/Trace.h"
#include "platform/desktop/TunePlayer.h"

#include <QPluginLoader>

void DesktopSound::play(int loops)
{
    if (!m_player) {
        QPluginLoader plugin("zeva-tune");
        m_player = qobject_cast<TunePlayer *>(plugin.instance());
        if (!m_player) {
            trace("No sound: " + plugin.errorString());
            unsupported();
        }
    }
    m_player->play(loops);
}

void DesktopSound::stop()
{
    if (m_player)
        m_player->stop();
}

/*
 * Shows and flips the stored sound setting, and passes each flip on to the shell.
 */
#include "com/views/hud/SoundMenuIcon.h"

SoundMenuIcon::SoundMenuIcon(QObject *parent)
    : Component(parent)
{
    // Just a stored "0" means off; any other value, an empty one included, starts as on.
    iconOn = m.getGameData("zevasettingssound") != u"0";
    shell().log(iconOn ? "SOUND ICON: SOUND ON" : "SOUND ICON: SOUND OFF");
}

void SoundMenuIcon::switchSound()
{
    iconOn = !iconOn;
    shell().log(iconOn ? "SOUND ICON: SOUND ON - ICONS ON" : "SOUND ICON: SOUND OFF - ICONS OFF");
    m.saveGameData("zevasettingssound", iconOn ? "1" : "0");
    if (iconOn)
        shell().soundOn();
    else
        shell().soundOff();
}

#include "moc_SoundMenuIcon.cpp"

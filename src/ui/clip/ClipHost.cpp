#include "ui/clip/ClipHost.h"

void ClipHost::replace(std::unique_ptr<Clip> clip)
{
    // The clip that goes may be the one whose signal led here.
    if (Clip *gone = std::exchange(m_clip, std::move(clip)).release()) {
        gone->disconnect(this);
        gone->leaveStage();
        gone->setParent(this);
        gone->deleteLater();
    }
    if (m_clip) {
        m_clip->enterStage();
        connect(m_clip.get(), &Clip::changed, this, &ClipHost::changed);
    }
    emit changed();
}

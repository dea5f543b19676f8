/*
 * Shows digging progress as a frame chosen by percentage. At 100 a timer takes over, steps through
 * the remaining frames and then signals the end.
 */
#include "figure/UnearthAnim.h"

#include "platform/amf/Numbers.h"

#include <QHash>

namespace {

Frames unearthing()
{
    const QHash<int, QString> labels{{1, UnearthAnim::startAnimLabel},
                                     {20, UnearthAnim::endAnimLabel},
                                     {30, UnearthAnim::beginopen},
                                     {42, UnearthAnim::endopen}};
    Frames frames = numberedFrames("unearth_");
    for (int number = 1; Frame & frame : frames)
        frame.label = labels.value(number++);
    return frames;
}

} // namespace

UnearthAnim::UnearthAnim()
    : m_anim(add("anim", unearthing()))
{
    setCanvas({0, 0, 460, 340});
}

void UnearthAnim::setPercentage(double percentage)
{
    // Once the reveal has begun, a late percentage must not pull the frame back.
    if (m_done)
        return;
    // The label stands on frame 20, so 50 percent gives frame 10, and anything above 100 stays at
    // 20.
    m_anim.gotoAndStop(toInt(m_anim.frameOf(endAnimLabel) * std::min(percentage, 100.0) / 100));
    m_done = percentage >= 100;
    if (m_done)
        m_playing.start();
}

void UnearthAnim::playOn()
{
    m_anim.gotoAndStop(m_anim.currentFrame() + 1);
    if (m_anim.currentFrame() == m_anim.totalFrames()) {
        m_playing.stop();
        emit animComplete();
    }
}

/*
 * Keeps a tree of clips in step with its stage. Every child's changed() is passed on by its
 * parent, so a listener at the root hears of the whole tree. Entering and leaving the stage run
 * the other way, from a clip down to its children.
 */
#include "ui/clip/Clip.h"

QTransform Pose::transform() const
{
    // Points are scaled first, then turned, then moved, so a clip turns about its own origin.
    return QTransform().translate(x, y).rotate(rotation).scale(scaleX, scaleY);
}

Clip::Clip(Frames frames)
    : m_frames(std::move(frames))
{
}

Clip::Clip(const QString &picture)
    : m_frames{Frame{picture}}
{
}

void Clip::adopt(Clip &child, const QString &name)
{
    child.setObjectName(name);
    child.setParent(this);
    m_clips.append(&child);
    connect(&child, &Clip::changed, this, &Clip::changed);
    if (m_onStage)
        child.enterStage();
    emit changed();
}

void Clip::remove(Clip &child)
{
    m_clips.removeOne(&child);
    child.leaveStage();
    delete &child;
    emit changed();
}

int Clip::frameOf(const QString &label) const
{
    const auto found = std::ranges::find(m_frames, label, &Frame::label);
    return found == m_frames.end() ? 0 : int(found - m_frames.begin()) + 1;
}

QRectF Clip::canvas() const
{
    return m_canvas.isEmpty() && parentClip() ? parentClip()->canvas() : m_canvas;
}

void Clip::setScale(double scale)
{
    Pose scaled = m_pose;
    scaled.scaleX = scaled.scaleY = scale;
    setPose(scaled);
}

void Clip::setWidth(double width)
{
    m_target.setWidth(width);
    fit();
}

void Clip::setHeight(double height)
{
    m_target.setHeight(height);
    fit();
}

void Clip::fit()
{
    const QSizeF art = canvas().size();
    if (art.isEmpty())
        return;
    // A canvas of 100 by 50 with targets of 260 and 100 gets min(2.6, 2) = 2.
    setScale(std::min(m_target.width() > 0 ? m_target.width() / art.width() : m_pose.scaleX,
                      m_target.height() > 0 ? m_target.height() / art.height() : m_pose.scaleY));
}

void Clip::enterStage()
{
    if (std::exchange(m_onStage, true))
        return;
    // Children that init() adds enter the stage at once through adopt(), as m_onStage is already
    // set; the loop below then passes over them.
    if (!std::exchange(m_initialised, true))
        init();
    for (Clip *child : std::as_const(m_clips))
        child->enterStage();
}

void Clip::leaveStage()
{
    if (!std::exchange(m_onStage, false))
        return;
    cleanUp();
    for (Clip *child : std::as_const(m_clips))
        child->leaveStage();
}

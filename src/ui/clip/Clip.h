#pragma once

#include "platform/Timer.h"
#include "ui/clip/ColorTransform.h"
#include "ui/clip/Frames.h"

#include <QColor>
#include <QRectF>
#include <QTransform>

/// Where a clip lies in its parent.
struct Pose
{
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double opacity = 1;

    bool operator==(const Pose &) const = default;
    QTransform transform() const;
};

/// A piece of vector art: frames counted from 1, of which one shows, over named children that are
/// drawn in the order of their adding. A clip comes alive when it reaches a stage, a ClipHost.
class Clip : public QObject
{
    Q_OBJECT
public:
    explicit Clip(Frames frames = {});
    /// A clip of one picture.
    explicit Clip(const QString &picture);

    template <class Child = Clip, class... Arguments>
    Child &add(const QString &name, Arguments &&...arguments)
    {
        auto *child = new Child(std::forward<Arguments>(arguments)...);
        adopt(*child, name);
        return *child;
    }
    void remove(Clip &child);
    const QList<Clip *> &clips() const { return m_clips; }
    Clip *parentClip() const { return qobject_cast<Clip *>(parent()); }

    int currentFrame() const { return m_frame; }
    int totalFrames() const { return std::max(1, int(m_frames.size())); }
    Frame frame() const { return m_frames.value(m_frame - 1); }
    /// The number of the frame with this label; 0 when there is none.
    int frameOf(const QString &label) const;
    /// A number out of range gives the first or the last frame.
    void gotoAndStop(int frame) { change(m_frame, std::clamp(frame, 1, totalFrames())); }

    /// The rectangle that the clip's pictures fill; its parent's unless it has its own.
    QRectF canvas() const;
    void setCanvas(const QRectF &canvas) { change(m_canvas, canvas); }
    /// How far beyond its canvas a clip at the root of a stage may draw.
    virtual double bleed() const { return 0; }
    const Pose &pose() const { return m_pose; }
    void setPose(const Pose &pose) { change(m_pose, pose); }
    void setY(double y) { change(m_pose.y, y); }
    void setScale(double scale);

    /// A clip keeps its proportions and fits the width and the height that it was last given.
    /// Given only one of them, it may shrink but does not grow.
    void setWidth(double width);
    void setHeight(double height);
    double width() const { return canvas().width() * m_pose.scaleX; }
    double height() const { return canvas().height() * m_pose.scaleY; }

    bool visible() const { return m_visible; }
    void setVisible(bool visible) { change(m_visible, visible); }
    /// Colours the clip, and those of its children that have no transform of their own.
    const ColorTransform &colorTransform() const { return m_colorTransform; }
    void setColorTransform(const ColorTransform &transform) { change(m_colorTransform, transform); }
    /// The colour of the light around the clip and its children; invalid for none.
    const QColor &glow() const { return m_glow; }
    void setGlow(const QColor &glow) { change(m_glow, glow); }

    /// Whether the clip is drawn as one layer, which is kept for all clips that look the same.
    /// Such a layer can be moved and scaled, but not turned.
    bool layered() const { return m_layered; }
    void setLayered() { m_layered = true; }

    bool onStage() const { return m_onStage; }

    /// The time until the clip at the root of a stage wants its next tick; zero for a still one.
    virtual Clock::Duration pace() const { return {}; }
    /// Moves the animation on by one pace. Ticks come only while the clip is in sight.
    virtual void tick() {}
    /// Whether the animation is a loop that nobody misses while the game is left alone. Such a
    /// clip is then put to rest, and its ticks wait until the player is back.
    virtual bool ambient() const { return false; }
    /// Puts an ambient clip into the pose in which it stands still.
    virtual void rest() {}

signals:
    /// The clip, or one inside it, looks different now.
    void changed();

protected:
    /// Runs once, when the clip first reaches a stage, and before its children do.
    virtual void init() {}
    /// Runs when the clip leaves the stage.
    virtual void cleanUp() {}
    bool initialised() const { return m_initialised; }

private:
    friend class ClipHost;

    void adopt(Clip &child, const QString &name);
    void enterStage();
    void leaveStage();
    void fit();

    template <class Value>
    void change(Value &member, const Value &value)
    {
        if (std::exchange(member, value) != value)
            emit changed();
    }

    Frames m_frames;
    int m_frame = 1;
    QList<Clip *> m_clips;
    QRectF m_canvas;
    Pose m_pose;
    QSizeF m_target{0, 0};
    ColorTransform m_colorTransform;
    QColor m_glow;
    bool m_visible = true;
    bool m_layered = false;
    bool m_onStage = false;
    bool m_initialised = false;
};

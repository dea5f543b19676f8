#pragma once

#include "com/views/kit/Component.h"
#include "platform/Timer.h"

/// The standard button, for a class that steers it. One that never changes is a PushButton in the
/// layout alone.
class DynamicSQ : public Component
{
    Q_OBJECT
    QML_VIEW
    /// Whether each of its taps counts, however fast they follow each other.
    Q_PROPERTY(bool repeats READ repeats CONSTANT)
public:
    explicit DynamicSQ(QObject *parent, const QString &label = {}, const QString &colour = "green");

    FIELD(QString, _bttnLabel)
    FIELD(QString, _bttnLabel2)
    /// "green", "red" or "gray".
    FIELD(QString, _bttnColor)
    /// A picture beside the label: "video", "fb", "wanted" or "token".
    FIELD(QString, _bttnType)
    FIELD(QString, _tkns)
    FIELD(QString, _coins)
    /// An expander's mark: "plus" or "minus".
    FIELD(QString, plusOrMinus)

    // What it shows, from the above.
    /// The picture of its mark or of its type.
    FIELD(QString, icon)
    /// Its label, or its mark where it has none.
    FIELD(QString, accessibleName)
    /// A price in tokens, or else in coins, or else the second label.
    FIELD(QString, subText)
    FIELD(QString, subIcon)

    Q_INVOKABLE void tap();
    Q_INVOKABLE virtual void setPressed(bool /*pressed*/) {}
    virtual bool repeats() const { return false; }

signals:
    void tapped();
};

/// A plus or minus button. Held down, it taps itself in every display frame after the first ten.
class StepButton : public DynamicSQ
{
    Q_OBJECT
    QML_VIEW
public:
    /// `mark` is "plus" or "minus".
    StepButton(QObject *parent, const QString &mark);

    void setPressed(bool pressed) override;
    bool repeats() const override { return true; }

private:
    void onFrame();

    int m_heldFrames = 0;
    Timer m_frames{displayFrame, Timer::Repeating, [this] { onFrame(); }};
};

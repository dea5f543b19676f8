#pragma once

#include <QObject>

/// Keys for trying out the figure's art. They get key events only under --debug-keys.
class DebugKeys : public QObject
{
    Q_OBJECT
public:
    static DebugKeys &instance();

    /// From now on 0 picks a body and tints, 1 to 8 step features, and Q dresses the figure.
    void steerFigure() { m_steering = true; }

signals:
    void pressed(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DebugKeys() = default;

    bool m_steering = false;
};

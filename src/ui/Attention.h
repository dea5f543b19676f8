#pragma once

#include "platform/Timer.h"

#include <QObject>

/// Whether the player is at the game: it is, from the start and for a spell after each touch, click
/// or key. A loop that nobody needs to see, such as a blink, runs only then, so that a game left
/// alone draws nothing but its clock.
class Attention : public QObject
{
    Q_OBJECT
public:
    static constexpr Clock::Duration span = 15s;

    /// Follows the input of the whole application from its first use.
    static Attention &instance();

    bool held() const;

signals:
    /// Input came after a spell without any.
    void regained();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Attention();

    Clock::Duration m_lastInput;
};

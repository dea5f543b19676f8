#pragma once

#include "shell/TapGuard.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <functional>

class ZEVA;

/// The window in which the game is drawn, with black bars where its proportions differ.
class GameWindow : public QQuickWindow
{
public:
    explicit GameWindow(ZEVA &app);
    ~GameWindow() override;

    /// The surface of 320 by 520 points.
    QQuickItem *stage() const { return m_stage.get(); }
    QQmlEngine &engine() { return m_engine; }

    /// Takes the largest size that fits the screen.
    void fitScreen();
    /// Calls `then` once, when a frame has shown the game's first screen.
    void whenFirstScreenDrawn(std::function<void()> then);

    TapGuard &taps() { return m_taps; }

protected:
    bool event(QEvent *event) override;

private:
    ZEVA &m_app;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_stage;
    TapGuard m_taps{*this};
};

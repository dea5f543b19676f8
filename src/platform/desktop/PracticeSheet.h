#pragma once

#include "platform/Field.h"
#include "platform/Timer.h"

#include <QPointer>
#include <QQuickItem>

#include <deque>

/// The phone's own sheet over the game, on which every stand-in has its say. Pages that are asked
/// for while one is up wait their turn.
class PracticeSheet : public QObject
{
    Q_OBJECT
    QML_VIEW
public:
    struct Choice
    {
        QString label;
        std::function<void()> outcome;
    };

    struct Page
    {
        QString service;
        QString picture;
        QString title;
        QString text;
        /// Says what does not really happen.
        QString footnote;
        /// The first is the prominent one.
        QList<Choice> choices;
        /// For how long the page plays before it takes a choice.
        std::chrono::seconds playTime{};
        std::function<void()> onPlayed;
    };

    PracticeSheet();

    FIELD(bool, visible)
    FIELD(QString, service)
    FIELD(QString, picture)
    FIELD(bool, hasPicture)
    FIELD(QString, title)
    FIELD(QString, text)
    FIELD(QString, footnote)
    FIELD(QStringList, labels)
    FIELD(bool, playing)
    /// The first choice stands out, except while the page plays.
    FIELD(bool, firstStandsOut)
    /// From 0 to 1, while it plays.
    FIELD(double, progress)

    void showOn(QQuickItem &stage);
    /// The page's callbacks run only while `asker` exists.
    void ask(QObject *asker, Page page);

    Q_INVOKABLE void choose(int index);

private:
    struct Request
    {
        QPointer<QObject> asker;
        Page page;
    };

    void showNext();
    void play();
    void showTimeLeft();
    void buildLayout();

    std::deque<Request> m_requests;
    Clock::Duration m_timeLeft{};
    Timer m_playback{displayFrame, Timer::Repeating, [this] { play(); }};
    QPointer<QQuickItem> m_stage;
    QPointer<QQuickItem> m_layout;
};

/*
 * Watches the events of the whole application and stamps the clock at each input, so that held()
 * need only compare that stamp with the span.
 */
#include "ui/Attention.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QEvent>

Attention::Attention()
    : m_lastInput(platform().clock->elapsed())
{
    QCoreApplication::instance()->installEventFilter(this);
}

Attention &Attention::instance()
{
    static auto *const attention = new Attention;
    return *attention;
}

bool Attention::held() const
{
    return platform().clock->elapsed() - m_lastInput < span;
}

bool Attention::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::Wheel:
    case QEvent::KeyPress: {
        // Asked before the stamp is renewed, since afterwards it is true. With input at 100 s, a
        // key at 114 s stays silent and one at 115 s emits the signal.
        const bool wasHeld = held();
        m_lastInput = platform().clock->elapsed();
        if (!wasHeld)
            emit regained();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_Attention.cpp"

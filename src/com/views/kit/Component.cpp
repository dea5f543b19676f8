/*
 * Announces a component's deletion for itself and for the components inside it.
 */
#include "com/views/kit/Component.h"

#include <QEvent>

Component::Component(QObject *parent)
    : EventDispatcher(parent)
{
}

bool Component::event(QEvent *event)
{
    // A parent's destructor deletes its children directly, without this event, so their signal is
    // sent from here.
    if (event->type() == QEvent::DeferredDelete) {
        emit leaving();
        for (Component *inner : findChildren<Component *>())
            emit inner->leaving();
    }
    return EventDispatcher::event(event);
}

#include "moc_Component.cpp"

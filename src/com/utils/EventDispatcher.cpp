/*
 * Emits an event on its sender first and then on each dispatcher above it, passing over other
 * parents.
 */
#include "com/utils/EventDispatcher.h"

void EventDispatcher::send(const CustomEvent &event)
{
    for (QObject *object = this; object; object = object->parent()) {
        if (auto *dispatcher = qobject_cast<EventDispatcher *>(object))
            emit dispatcher->dispatched(event);
    }
}

#include "moc_EventDispatcher.cpp"

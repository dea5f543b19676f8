#include "com/utils/EventDispatcher.h"

void EventDispatcher::dispatchEvent(CustomEvent::Type type, const CallResult &dataObj)
{
    const CustomEvent event{type, dataObj};
    for (QObject *object = this; object; object = object->parent()) {
        if (auto *dispatcher = qobject_cast<EventDispatcher *>(object))
            emit dispatcher->dispatched(event);
    }
}

#include "moc_EventDispatcher.cpp"

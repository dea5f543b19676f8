/*
 * Passes the parent on to EventDispatcher and adds nothing else.
 */
#include "com/views/modules/kit/Component.h"

Component::Component(QObject *parent)
    : EventDispatcher(parent)
{
}

#include "moc_Component.cpp"

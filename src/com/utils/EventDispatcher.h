#pragma once

#include "com/utils/CustomEvent.h"
#include "platform/Field.h"

#include <QObject>

/// An object on which events are dispatched. They bubble up along the objects' parents.
class EventDispatcher : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QObject::QObject;

    void dispatchEvent(CustomEvent::Type type, const CallResult &dataObj = {});

    /// Calls `handler`, a member of `owner` or a function, for each event of the type that reaches
    /// this object, for as long as `owner` lives. The handler takes the event's data, or nothing.
    template <class Owner, class Handler>
    QMetaObject::Connection listen(CustomEvent::Type type, Owner *owner, Handler handler)
    {
        const auto filter = [wanted = type.toString(), owner, handler](const CustomEvent &event) {
            if (event.type == wanted)
                call(owner, handler, event.dataObj);
        };
        return connect(this, &EventDispatcher::dispatched, owner, filter);
    }

signals:
    void dispatched(const CustomEvent &event);

private:
    template <class Owner, class Handler>
    static void call([[maybe_unused]] Owner *owner, const Handler &handler, const CallResult &data)
    {
        if constexpr (std::is_invocable_v<Handler, Owner *,
                                          CallResult> && std::is_member_pointer_v<Handler>)
            (owner->*handler)(data);
        else if constexpr (std::is_member_pointer_v<Handler>)
            (owner->*handler)();
        else if constexpr (std::is_invocable_v<Handler, CallResult>)
            handler(data);
        else
            handler();
    }
};

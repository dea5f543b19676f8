#pragma once

#include "com/utils/CustomEvent.h"
#include "platform/Field.h"

#include <QObject>

/// An object on which events are dispatched. They bubble up along the objects' parents.
class EventDispatcher : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    /// Whether `Handler`, a member of `Owner` or a function, can be called with `Payload`.
    template <class Handler, class Owner, class... Payload>
    static constexpr bool takes =
        std::is_member_pointer_v<Handler>
            ? std::is_invocable_v<const Handler &, Owner *, const Payload &...>
            : std::is_invocable_v<const Handler &, const Payload &...>;

    /// A handler takes the payload of its kind of event, or nothing.
    template <class Payload, class Owner, class Handler>
    static constexpr bool hears = [] {
        if constexpr (std::is_void_v<Payload>)
            return takes<Handler, Owner>;
        else
            return takes<Handler, Owner, Payload> || takes<Handler, Owner>;
    }();

public:
    using QObject::QObject;

    template <class Payload>
    void dispatchEvent(EventKind<Payload> kind, const std::type_identity_t<Payload> &payload)
    {
        send({kind.type, payload});
    }
    void dispatchEvent(EventKind<> kind) { send({kind.type, {}}); }

    /// Calls `handler`, a member of `owner` or a function, for each event of the kind that reaches
    /// this object, for as long as `owner` lives. The handler takes the event's payload, or
    /// nothing.
    template <class Payload, class Owner, class Handler>
    requires hears<Payload, Owner, Handler> QMetaObject::Connection
    listen(EventKind<Payload> kind, Owner *owner, Handler handler)
    {
        const auto filter = [wanted = kind.type.toString(), owner,
                             handler](const CustomEvent &event) {
            if (event.type != wanted)
                return;
            if constexpr (std::is_void_v<Payload>)
                call(owner, handler);
            else if (const auto *payload = std::any_cast<Payload>(&event.payload))
                call(owner, handler, *payload);
        };
        return connect(this, &EventDispatcher::dispatched, owner, filter);
    }

signals:
    void dispatched(const CustomEvent &event);

private:
    void send(const CustomEvent &event);

    template <class Owner, class Handler, class... Payload>
    static void call([[maybe_unused]] Owner *owner, const Handler &handler,
                     const Payload &...payload)
    {
        if constexpr (std::is_member_pointer_v<Handler> && takes<Handler, Owner, Payload...>)
            (owner->*handler)(payload...);
        else if constexpr (std::is_member_pointer_v<Handler>)
            (owner->*handler)();
        else if constexpr (takes<Handler, Owner, Payload...>)
            handler(payload...);
        else
            handler();
    }
};

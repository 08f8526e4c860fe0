#pragma once

#include <array>
#include <functional>
#include <list>

#include "core/events/event_payloads.h"
#include "engine/scene/component.h"

namespace ember {

/// The world's event bus. A post calls that event's listeners at once, in the order they registered; they may post
/// and register in turn. Use it through the functions below, which check the payloads when compiling.
class EventDispatcher : public System {
public:
    using Callback = std::function<void(const void* payload)>;

    static EventDispatcher& Instance() { return World::Current().Use<EventDispatcher>(); }

    void RegisterListener(EventID id, Component& owner, Callback callback);
    void PostEvent(EventID id, const void* payload);

    /// Hears of every post before its listeners do, for as long as the world lasts.
    std::function<void(EventID)> observer;

    void Run(Phase phase) override;

private:
    struct Listener {
        Ref<Component> owner;
        Callback callback;

        bool Ended() const { return !owner || owner->object.IsDestroyed(); }
    };

    // Lists, so that a running callback stays where it is while it registers another.
    std::array<std::list<Listener>, EnumCount<EventID>()> listeners_;
};

/// Calls `listener`, which may leave out the payload, at every post until `owner` is destroyed. A hidden or
/// disabled owner still hears.
template <EventID id, class Listener>
void RegisterListener(Component* owner, Listener listener) {
    EventDispatcher::Instance().RegisterListener(id, *owner, [listener]([[maybe_unused]] const void* payload) mutable {
        if constexpr (std::is_invocable_v<Listener>) {
            listener();
        } else {
            listener(*static_cast<PayloadOf<id>*>(const_cast<void*>(payload)));
        }
    });
}

/// One listener, which takes no payload, for each of several events.
inline void RegisterListener(Component* owner, std::initializer_list<EventID> ids, const Action& listener) {
    for (const EventID id : ids) {
        EventDispatcher::Instance().RegisterListener(id, *owner, [listener](const void*) { listener(); });
    }
}

template <EventID id>
requires std::is_void_v<PayloadOf<id>>
void PostEvent() { EventDispatcher::Instance().PostEvent(id, nullptr); }

template <EventID id>
void PostEvent(PayloadOf<id>& payload) {
    EventDispatcher::Instance().PostEvent(id, &payload);
}

/// For an event named in a table. Fatal if it is one that needs a payload.
void PostEvent(EventID id);

}  // namespace ember

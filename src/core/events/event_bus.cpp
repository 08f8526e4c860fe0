/*
 * Stores listeners by event and calls them synchronously when that event is posted. Listeners
 * whose owner is gone are skipped at once but erased only in Run, so a post never removes entries
 * from the list it is walking.
 */
#include "core/events/event_bus.h"

#include <utility>

#include "engine/base/fatal.h"

namespace ember {
namespace {

template <size_t... ids>
constexpr auto ListPayloads(std::index_sequence<ids...>) {
    return std::array{!std::is_void_v<PayloadOf<static_cast<EventID>(ids)>>...};
}

constexpr auto kCarriesPayload = ListPayloads(std::make_index_sequence<EnumCount<EventID>()>());

}  // namespace

void EventDispatcher::RegisterListener(EventID id, Component& owner, Callback callback) {
    listeners_[static_cast<size_t>(id)].push_back({owner, std::move(callback)});
}

void EventDispatcher::PostEvent(EventID id, const void* payload) {
    if (observer) observer(id);

    // Whoever registers during this post hears only the next one.
    auto& listeners = listeners_[static_cast<size_t>(id)];
    auto listener = listeners.begin();
    // The count is fixed before the first call: if the second of 3 listeners registers a fourth,
    // the loop still stops after 3.
    for (size_t left = listeners.size(); left > 0; --left, ++listener) {
        if (!listener->Ended()) listener->callback(payload);
    }
}

void EventDispatcher::Run(Phase phase) {
    if (phase != Phase::BeforeDestruction) return;
    for (auto& listeners : listeners_) listeners.remove_if([](const Listener& listener) { return listener.Ended(); });
}

void PostEvent(EventID id) {
    // The id is known only at run time here, so the table stands in for the compile-time check; a
    // typed listener would dereference the null payload.
    if (kCarriesPayload[static_cast<size_t>(id)]) Fatal("The event {} was posted without its payload", NameOf(id));
    EventDispatcher::Instance().PostEvent(id, nullptr);
}

}  // namespace ember

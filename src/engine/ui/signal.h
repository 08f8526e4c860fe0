#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.h"

namespace ember {

/// Callbacks, each of which ends with its owner. They may add and remove callbacks while they run.
template <class... Args>
class Signal {
public:
    void Add(const Tracked* owner, std::function<void(Args...)> callback) {
        std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner.Alive(); });
        listeners_.push_back({owner->GetLifetime(), std::move(callback)});
    }

    /// `button->onClick.Add(this, &Shop::Buy)`
    template <class Owner, class Base>
    void Add(Owner* owner, void (Base::*method)(Args...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Replaces all callbacks with this one, as a reused cell needs.
    template <class Owner, class Callback>
    void Set(Owner* owner, Callback callback) {
        Clear();
        Add(owner, std::move(callback));
    }

    void Clear() { listeners_.clear(); }

    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) {
            if (listener.owner.Alive()) listener.callback(args...);
        }
    }

private:
    struct Listener {
        Lifetime owner;
        std::function<void(Args...)> callback;
    };

    std::vector<Listener> listeners_;
};

}  // namespace ember

/*
 * Decides whether a component runs by comparing created, enabled and active with its present
 * state, and calls a hook only on a change.
 */
#include "engine/scene/component.h"

namespace ember {

Component::Component() : object(Object::TakeAddingObject()) {}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncRunning();
}

void Component::Create() {
    if (std::exchange(created_, true)) return;
    OnCreate();
}

void Component::SyncRunning() {
    const bool shouldRun = created_ && enabled_ && object.IsActive();
    if (shouldRun == running_) return;
    // Set before the hook, so that a nested call compares with the new state.
    running_ = shouldRun;
    if (running_) {
        World::Current().Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace ember

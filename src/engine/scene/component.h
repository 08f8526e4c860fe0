#pragma once

#include "engine/scene/object.h"
#include "engine/time/timer_owner.h"

namespace ember {

class Collider;

/// One behaviour of an `Object`, and the owner of the timers it starts. Subclasses override the hooks they
/// need; the step hooks of a class that overrides none cost nothing.
class Component : public TimerOwner {
public:
    /// The object this is part of; usable from the constructor on.
    Object& object;

    bool Enabled() const { return enabled_; }
    /// A disabled component gets no steps or contacts; its timers and routines go on.
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsRunning() const { return running_; }

    /// Once, when the template is complete, whether the object is shown or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first enabling and before the first step.
    virtual void Start() {}
    virtual void Update() {}
    /// After routines and tweens, before physics.
    virtual void Animate() {}
    /// After contacts: for whatever follows something else.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Contacts of the colliders on this same object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}

protected:
    /// Components are made by `Object::Add` alone.
    Component();

private:
    friend class Object;
    friend class World;

    bool CanRunRoutines() const final { return object.IsActive(); }
    void Create();
    /// Calls the enable or disable hook if one is due. Safe to call again from inside either.
    void SyncRunning();

    StepHooks hooks_ = 0;
    StepHooks listed_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    using Inherited = void (Component::*)();
    constexpr StepHooks hooks =
        (requires { requires std::same_as<decltype(&T::Update), Inherited>; } ? 0 : kUpdateHook) |
        (requires { requires std::same_as<decltype(&T::Animate), Inherited>; } ? 0 : kAnimateHook) |
        (requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; } ? 0 : kLateUpdateHook);
    adding_ = this;
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component, hooks);
    return *component;
}

template <class T>
T* Object::Find() const {
    for (Component* component : components_) {
        if (T* match = dynamic_cast<T*>(component)) return match;
    }
    return nullptr;
}

}  // namespace ember

#pragma once

#include "engine/scene/component.h"

namespace ember {

/// What a pool adds to the root of each of its objects. A use of the object lasts until it is hidden; the timers of
/// its components and the tweens that move it end with that use, so none of them can reach the next.
class ItemPoolController final : public Component {
public:
    /// With `outlastsHiddenParent`, as for the cells of a closed page, hiding a parent does not end the use.
    explicit ItemPoolController(bool outlastsHiddenParent) : outlastsHiddenParent_(outlastsHiddenParent) {}

    /// Tells this use from all others of the same object.
    int Use() const { return use_; }

    /// Clears away what the last use left, and takes the object from whatever it was attached to.
    void BeginUse(Object* parent);

    void OnCreate() override { templateScale_ = object.LocalScale(); }
    void OnDisable() override;

private:
    void EndUse();

    bool outlastsHiddenParent_;
    Vec2 templateScale_{1, 1};
    int use_ = 0;
};

/// A handle on one use of a pooled object (`T` is `Object` or one of its components). Unlike a `Ref` it turns false
/// as soon as the object is back in its pool, so whoever took it cannot disturb the next taker.
template <class T>
class Lease {
public:
    Lease() = default;
    Lease(T& taken) : taken_(taken), item_(ObjectOf(taken).template Get<ItemPoolController>()), use_(item_->Use()) {}

    explicit operator bool() const { return item_ && item_->Use() == use_; }
    T* Get() const { return *this ? taken_.Get() : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const { return (*this ? taken_ : Ref<T>()).operator->(); }

    /// Hides the object if this use still lasts.
    void Return() {
        if (*this) item_->object.Hide();
    }

private:
    static Object& ObjectOf(Object& object) { return object; }
    static Object& ObjectOf(Component& component) { return component.object; }

    Ref<T> taken_;
    Ref<ItemPoolController> item_;
    int use_ = 0;
};

/// Hides a pooled object after that much game time (at once for 0), unless this use has ended by then.
void ReturnPool(Object& pooled, float seconds);

/// The same on the real clock.
void ReturnPoolRealTime(Object& pooled, float seconds);

}  // namespace ember

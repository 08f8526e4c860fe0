#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace ember {

class Component;
class Object;

/// A builder: it adds an object's components and children and links them. No hook runs until it returns.
using Template = std::function<void(Object&)>;

/// Builds an object, runs its creation hooks (parents first), then its enable hooks.
Object& Instantiate(std::string name, const Template& build = {}, Object* parent = nullptr);
/// The same, placed in the world before any hook runs.
Object& Instantiate(std::string name, const Template& build, Vec2 position, float rotation = 0);

/// A node of the scene: a transform, a switch, components and children. Include component.h to use it.
class Object final : public Tracked {
public:
    std::string name;
    /// What contacts tell objects apart by; one of the game's constants.
    std::string_view tag;

    // Components. `T` may be a base class or an interface. `Find` gives null where `Get` is fatal.

    /// Outside a template, the new component's hooks run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args);

    template <class T>
    T* Find() const;

    template <class T>
    T& Get() const {
        return Required(Find<T>());
    }

    /// Looks at this object first, then upward.
    template <class T>
    T* FindInParents() const {
        if (T* found = Find<T>()) return found;
        return parent_ ? parent_->FindInParents<T>() : nullptr;
    }

    template <class T>
    T& GetInParents() const {
        return Required(FindInParents<T>());
    }

    /// Looks at this object first, then depth first, hidden objects included.
    template <class T>
    T* FindInChildren() const {
        if (T* found = Find<T>()) return found;
        for (Object* child : children_) {
            if (T* found = child->FindInChildren<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<Component*>& Components() const { return components_; }

    // Hierarchy.

    Object* Parent() const { return parent_; }
    const std::vector<Object*>& Children() const { return children_; }
    Object& AddChild(std::string childName, Vec2 localPosition = {0, 0});
    /// The first descendant of that name, depth first, or null.
    Object* FindChild(std::string_view childName) const;
    /// Makes this the last child of `parent` (null: a root), by default keeping its pose in the world.
    void SetParent(Object* parent, bool keepWorldPose = true);
    /// Moves this among its siblings; an index past the end makes it the last.
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1)); }

    // Activation. Hiding stops the routines of this object and its descendants for good; their tweens,
    // delayed calls and invokes go on.

    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    bool ActiveSelf() const { return activeSelf_; }
    /// Its own switch and all its ancestors' are on.
    bool IsActive() const { return active_; }

    /// Ends every timer and routine that a component here or below owns.
    void CancelTimers();

    /// Hides this and its descendants and ends their timers at once. They are freed, and their handles turn
    /// false, at the end of the step.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // Transform. World rotation is the sum of the local ones and world scale their product, so the right and
    // up axes ignore mirroring.

    Vec2 LocalPosition() const { return localPosition_; }
    float LocalRotation() const { return localRotation_; }
    Vec2 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    void SetScaleX(float x) { SetLocalScale({x, localScale_.y}); }

    const Affine& WorldTransform() const;
    Vec2 Position() const { return WorldTransform().origin; }
    float Rotation() const;
    Vec2 WorldScale() const;
    Vec2 Right() const { return Direction(Rotation()); }
    Vec2 Up() const { return Perpendicular(Right()); }
    void SetPosition(Vec2 position);
    void SetX(float x) { SetPosition({x, Position().y}); }
    void SetY(float y) { SetPosition({Position().x, y}); }
    void Move(Vec2 offset) { SetPosition(Position() + offset); }
    void SetRotation(float degrees);

private:
    friend class Component;
    friend class World;
    friend Object& Instantiate(std::string, const Template&, Object*);

    Object(std::string objectName, Object* parent);
    ~Object();

    template <class T>
    T& Required(T* component) const {
        if (!component) FailOnMissing(typeid(T));
        return *component;
    }

    [[noreturn]] void FailOnMissing(const std::type_info& type) const;
    static Object& TakeAddingObject();
    void Adopt(Component* component, StepHooks hooks);
    std::vector<Object*>& Siblings() const;
    void Awaken();
    bool SpreadActivation();
    void RefreshActivation();
    void MarkMoved();

    template <class Visit>
    void VisitObjects(Visit visit);
    void VisitComponents(void (*visit)(Component&));

    /// How a component's constructor learns of its object without every subclass passing it on.
    static inline Object* adding_ = nullptr;

    Object* parent_;
    std::vector<Object*> children_;       // Owned.
    std::vector<Component*> components_;  // Owned.
    Vec2 localPosition_{0, 0};
    Vec2 localScale_{1, 1};
    float localRotation_ = 0;
    mutable Affine world_;
    mutable bool moved_ = true;
    bool awake_ = false;
    bool activeSelf_ = true;
    bool active_ = false;
    bool destroyed_ = false;
};

}  // namespace ember

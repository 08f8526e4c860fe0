/*
 * Builds, links, hides and destroys the objects of the scene tree. Instantiate lets the template
 * fill a dormant object, then Awaken creates and enables its components; after that, Adopt does
 * both at once for each one added. Changes of switch or parent and destruction go through
 * RefreshActivation, which settles the active flags before visiting components. Destroy queues the
 * object with the current world, which frees it later.
 */
#include "engine/scene/object.h"

#include "engine/base/fatal.h"
#include "engine/scene/component.h"
#include "engine/scene/type_name.h"

namespace ember {

Object& Instantiate(std::string name, const Template& build, Object* parent) {
    Object& object = *new Object(std::move(name), parent);
    if (build) build(object);
    // An object built inside its parent's template wakes with that parent.
    if (!object.parent_ || object.parent_->awake_) object.Awaken();
    return object;
}

Object& Instantiate(std::string name, const Template& build, Vec2 position, float rotation) {
    // The pose is applied after `build`, so it replaces any that the builder set.
    return Instantiate(std::move(name), [&](Object& object) {
        if (build) build(object);
        object.SetPosition(position);
        object.SetRotation(rotation);
    });
}

Object::Object(std::string objectName, Object* parent) : name(std::move(objectName)), parent_(parent) {
    Siblings().push_back(this);
}

// Each child's destructor takes it out of children_, which is what ends the loop below.
Object::~Object() {
    while (!children_.empty()) delete children_.back();
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) delete *it;
    std::vector<Object*>& siblings = Siblings();
    // base() lies one past the match, hence the - 1. Searching from the back finds the last
    // sibling at once, which is the one that owners delete first.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void Object::FailOnMissing(const std::type_info& type) const { Fatal("\"{}\" has no {}", name, TypeName(type)); }

Object& Object::TakeAddingObject() {
    if (!adding_) Fatal("a component must be made by Object::Add");
    // Emptied when read, so a subclass constructor may itself call Add, and a component made
    // without Add is caught.
    return *std::exchange(adding_, nullptr);
}

void Object::Adopt(Component* component, StepHooks hooks) {
    component->hooks_ = hooks;
    components_.push_back(component);
    if (!awake_) return;
    component->Create();
    component->SyncRunning();
}

template <class Visit>
void Object::VisitObjects(Visit visit) {
    visit(*this);
    for (Object* child : children_) child->VisitObjects(visit);
}

void Object::VisitComponents(void (*visit)(Component&)) {
    // Hooks may rearrange the tree, so the list is taken first. Nested visits stack theirs on top of it.
    std::vector<Component*>& stack = World::Current().visitStack_;
    // An outer visit of 3 components holds entries 0 to 2; one nested in it starts at 3 and cuts
    // back to 3, leaving the outer range whole. Access is by index because the nested one may
    // reallocate the stack.
    const size_t first = stack.size();
    VisitObjects(
        [&](Object& object) { stack.insert(stack.end(), object.components_.begin(), object.components_.end()); });
    for (size_t i = first, end = stack.size(); i < end; ++i) visit(*stack[i]);
    stack.resize(first);
}

std::vector<Object*>& Object::Siblings() const { return parent_ ? parent_->children_ : World::Current().roots_; }

Object& Object::AddChild(std::string childName, Vec2 localPosition) {
    Object& child = Instantiate(std::move(childName), {}, this);
    child.SetLocalPosition(localPosition);
    return child;
}

Object* Object::FindChild(std::string_view childName) const {
    for (Object* child : children_) {
        if (child->name == childName) return child;
        if (Object* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    for (const Object* above = parent; above; above = above->parent_) {
        if (above == this) Fatal("\"{}\" cannot be its own descendant", name);
    }
    // Read before the relinking, as all three depend on the old parent.
    const Vec2 position = Position(), scale = WorldScale();
    const float rotation = Rotation();

    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    MarkMoved();

    if (keepWorldPose) {
        const Vec2 inherited = parent ? parent->WorldScale() : Vec2{1, 1};
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent scaled by 4 becomes 0.5. Under a zero scale no local
        // value could restore it, so the local scale stays.
        if (inherited.x != 0 && inherited.y != 0) SetLocalScale(scale / inherited);
    }
    RefreshActivation();
}

void Object::SetSiblingIndex(size_t index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts with this one taken out: moving A to 1 in A, B, C gives B, A, C.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivation();
}

void Object::Awaken() {
    VisitObjects([](Object& object) { object.awake_ = true; });
    SpreadActivation();
    // A separate pass from enabling, so that enable hooks find the components of the new tree
    // already created.
    VisitComponents([](Component& component) { component.Create(); });
    VisitComponents([](Component& component) { component.SyncRunning(); });
}

bool Object::SpreadActivation() {
    const bool active = awake_ && activeSelf_ && !destroyed_ && (!parent_ || parent_->active_);
    // Descendants depend on this flag and their own switches, so an unchanged flag ends the
    // descent.
    if (active == active_) return false;
    active_ = active;
    if (!active) {
        for (Component* component : components_) component->StopAllRoutines();
    }
    for (Object* child : children_) child->SpreadActivation();
    return true;
}

void Object::RefreshActivation() {
    // All switches are settled before any hook runs, so that hooks see the tree as it will be.
    if (SpreadActivation()) VisitComponents([](Component& component) { component.SyncRunning(); });
}

void Object::CancelTimers() {
    VisitComponents([](Component& component) { component.CancelTimers(); });
}

void Object::Destroy() {
    if (std::exchange(destroyed_, true)) return;
    World::Current().doomed_.emplace_back(this);
    RefreshActivation();
    // Marked only now: a disable hook may have moved a descendant to safety.
    VisitObjects([](Object& object) { object.destroyed_ = true; });
    // Last, so that timers which a disable hook has started end too.
    CancelTimers();
}

}  // namespace ember

/*
 * Keeps each object's world transform as a cache, computed when asked for. Setters change local
 * values and mark the subtree as moved; the world setters first convert to the parent's space.
 */
#include "engine/scene/object.h"

namespace ember {

void Object::MarkMoved() {
    // The descendants of a moved object are all marked already.
    if (std::exchange(moved_, true)) return;
    for (Object* child : children_) child->MarkMoved();
}

void Object::SetLocalPosition(Vec2 position) {
    if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void Object::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation_, degrees) != degrees) MarkMoved();
}

void Object::SetLocalScale(Vec2 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

const Affine& Object::WorldTransform() const {
    if (std::exchange(moved_, false)) {
        world_ = Affine::From(localPosition_, localRotation_, localScale_);
        // This clears the mark on every ancestor too, so a marked object has no unmarked
        // descendant and MarkMoved may stop early.
        if (parent_) world_ = parent_->WorldTransform() * world_;
    }
    return world_;
}

float Object::Rotation() const { return parent_ ? parent_->Rotation() + localRotation_ : localRotation_; }

Vec2 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }

void Object::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->WorldTransform().Inverse().Point(position) : position);
}

// Under a parent turned by 30, a world rotation of 90 is stored as 60.
void Object::SetRotation(float degrees) { SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees); }

}  // namespace ember

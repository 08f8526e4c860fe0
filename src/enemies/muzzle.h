#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace ember {

class Effect;
class Object;
class Skeleton;

/// The bone of an enemy's rig that shots leave from, and the flash and report that go with each.
class Muzzle {
public:
    /// `flash` is an effect drawn facing right.
    Muzzle(Skeleton& skeleton, std::string_view bone, std::string_view flash);

    Vec2 Position() const;
    /// The way the bone points in the world, as a unit vector.
    Vec2 Aim() const;
    /// Shows the flash and gives the position.
    Vec2 Fire();

private:
    Ref<Effect> flash_;
};

/// A hidden effect under an enemy or one of its points. What is drawn to the right shows in front of the enemy, and it
/// hides again when it is done.
Effect& AddForwardEffect(Object& parent, std::string_view effect);

}  // namespace ember

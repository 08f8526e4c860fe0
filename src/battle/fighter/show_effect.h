#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace ember {

class Object;

/// Plays an effect that has no pool key once, mirrored for a negative `facing`, on an object that ends with it.
Object& ShowEffect(std::string_view effect, Vec2 position, float facing = 1);

}  // namespace ember

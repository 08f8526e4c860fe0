#pragma once

#include "engine/base/math.h"

namespace ember {

/// The velocity that throws something level from `from` so that it falls under gravity onto `target`, as B6's bombs
/// are thrown. A target at or above the start is reached from just above it, never with an endless speed.
Vec2 LobVelocity(Vec2 from, Vec2 target, float gravityScale);

}  // namespace ember

#include "bosses/b6/b6_lob.h"

#include <algorithm>
#include <cmath>

namespace ember {
namespace {

constexpr float kThrowConstant = 9.18f;  // A shade under gravity, so a throw lands a little short rather than long.
constexpr float kLowestDrop = 0.1f;

}  // namespace

Vec2 LobVelocity(Vec2 from, Vec2 target, float gravityScale) {
    const float drop = std::max(from.y - target.y, kLowestDrop);
    return {(target.x - from.x) * std::sqrt(kThrowConstant * gravityScale) / std::sqrt(2 * drop), 0};
}

}  // namespace ember

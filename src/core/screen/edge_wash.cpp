#include "core/screen/edge_wash.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/painter.h"

namespace ember {
namespace {

/// Corners of the inner polygon. A multiple of 8, so that rays to the corners of the picture are among them.
constexpr int kSides = 16;

}  // namespace

void EdgeWash::DrawSelf(Painter& painter) const {
    const Picture* picture = GetPicture();
    if (!picture || Bounds().Empty() || !painter.Shows(ScreenBounds())) return;
    const Rect area = Bounds();
    const Affine placement = object.WorldTransform();
    const auto vertex = [&](Vec2 uv) { return Vertex{placement.Point(area.min + area.Size() * uv), uv}; };

    // Each ray from the centre meets the clear polygon inside and the picture's edge outside; between two rays the
    // edge is straight, since every corner of the picture has a ray of its own.
    std::array<Vertex, 2 * (kSides + 1)> ring;
    for (int side = 0; side <= kSides; ++side) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side % kSides) / kSides;
        const Vec2 ray{std::cos(angle), std::sin(angle)};
        const float toEdge = 0.5f / std::max(std::abs(ray.x), std::abs(ray.y));
        ring[2 * side] = vertex(Vec2(0.5f) + ray * toEdge);
        ring[2 * side + 1] = vertex(Vec2(0.5f) + ray * kClearRadius);
    }
    painter.DrawStrip(picture, ring, {.tint = color, .additive = additive});
}

}  // namespace ember

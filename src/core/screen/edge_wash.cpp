#include "core/screen/edge_wash.h"

#include <array>

#include "engine/render/painter.h"

namespace ember {
namespace {

/// How strong the wash still is at each loop of the band, from the rim in; the middle loop makes it ease out.
struct Loop {
    float depth, strength;
};
constexpr Loop kLoops[] = {{0, 0.85f}, {0.45f, 0.25f}, {1, 0}};
constexpr float kTopAndBottom = 0.6f;  // Of the band's depth at the sides.

}  // namespace

void EdgeWash::DrawSelf(Painter& painter) const {
    const Rect area = Bounds();
    if (area.Empty() || !painter.Shows(ScreenBounds())) return;
    const Affine placement = object.WorldTransform();
    // Shallower along the top and bottom, where the bars and buttons already frame the field.
    const Vec2 band = Vec2{1, kTopAndBottom} * (kBand * std::min(area.Size().x, area.Size().y));
    const auto corners = [&](const Loop& loop) {
        const Rect inset{area.min + band * loop.depth, area.max - band * loop.depth};
        const Color light = kWhite.Faded(loop.strength);
        return std::array<Vertex, 4>{Vertex{placement.Point(inset.min), {}, light},
                                     {placement.Point({inset.max.x, inset.min.y}), {}, light},
                                     {placement.Point(inset.max), {}, light},
                                     {placement.Point({inset.min.x, inset.max.y}), {}, light}};
    };
    for (size_t i = 0; i + 1 < std::size(kLoops); ++i) {
        const std::array<Vertex, 4> outer = corners(kLoops[i]), inner = corners(kLoops[i + 1]);
        std::array<Vertex, 10> ring;
        for (size_t corner = 0; corner < 5; ++corner) {
            ring[2 * corner] = outer[corner % 4];
            ring[2 * corner + 1] = inner[corner % 4];
        }
        painter.DrawStrip(nullptr, ring, {.tint = color, .additive = additive});
    }
}

}  // namespace ember

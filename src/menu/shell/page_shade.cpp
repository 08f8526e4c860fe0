#include "menu/shell/page_shade.h"

#include <array>
#include <vector>

#include "engine/render/painter.h"

namespace ember {
namespace {

/// A colour at a height above the ground line, in design pixels.
struct Stop {
    float height;
    Color color;
};

/// Dusk behind a dark violet veil: the deep sky, the glowing horizon, the ground. Read off the land under the old
/// see-through shade, so that pages keep the backdrop they had.
constexpr std::array kDimmedDusk = {
    Stop{598, Color::Hex(0x21144a)}, Stop{350, Color::Hex(0x4d2953)}, Stop{120, Color::Hex(0x5a3e58)},
    Stop{10, Color::Hex(0x3c214d)},  Stop{-40, Color::Hex(0x1d103d)}, Stop{-122, Color::Hex(0x190f39)},
};

Color ColorAt(float height) {
    if (height >= kDimmedDusk.front().height) return kDimmedDusk.front().color;
    for (size_t i = 1; i < kDimmedDusk.size(); ++i) {
        const Stop &above = kDimmedDusk[i - 1], &below = kDimmedDusk[i];
        if (height >= below.height) {
            return Lerp(below.color, above.color, (height - below.height) / (above.height - below.height));
        }
    }
    return kDimmedDusk.back().color;
}

}  // namespace

void PageShade::DrawSelf(Painter& painter) const {
    const Rect area = Bounds();
    const float ground = area.min.y + groundHeight_;
    std::vector<float> heights{area.max.y - ground};
    for (const Stop& stop : kDimmedDusk) {
        if (stop.height < heights.back() && stop.height > area.min.y - ground) heights.push_back(stop.height);
    }
    heights.push_back(area.min.y - ground);

    std::vector<Vertex> strip;
    const Affine placement = object.WorldTransform();
    for (const float height : heights) {
        const Color shade = ColorAt(height);
        for (const float x : {area.min.x, area.max.x})
            strip.push_back({placement.Point({x, ground + height}), {}, shade});
    }
    painter.DrawStrip(nullptr, strip, {color});
}

}  // namespace ember

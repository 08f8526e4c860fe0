#include "engine/render/contour.h"

namespace ember {
namespace {

constexpr int kBandWidth = 24;
constexpr int kFewestBands = 8;
constexpr int kMostBands = 32;
constexpr float kWorthwhileShare = 0.88f;

/// Filtering spreads a texel this far.
constexpr int kBleed = 2;

/// Rows from the top of the picture; none if `top` is past `bottom`.
struct Rows {
    int top, bottom;
};

Rows PaintedRows(const Bitmap& bitmap, const PixelRect& area, int left, int right) {
    const auto isClear = [&](int y) {
        return std::ranges::all_of(bitmap.Row(area.y + y).subspan(area.x + left, right - left),
                                   [](std::uint32_t pixel) { return pixel >> 24 == 0; });
    };
    Rows rows{0, area.height};
    while (rows.top < area.height && isClear(rows.top)) ++rows.top;
    if (rows.top == area.height) return {area.height, 0};
    while (isClear(rows.bottom - 1)) --rows.bottom;
    return {std::max(rows.top - kBleed, 0), std::min(rows.bottom + kBleed, area.height)};
}

}  // namespace

std::vector<Vec2> TraceContour(const Bitmap& bitmap, const PixelRect& area) {
    const int bands = std::clamp(area.width / kBandWidth, kFewestBands, kMostBands);
    std::vector<Vec2> strip;
    float share = 0;
    for (int post = 0; post <= bands; ++post) {
        // A post spans all that is painted in the bands on both its sides, so no edge between two posts cuts any off.
        const Rows rows = PaintedRows(bitmap, area, std::max(area.width * (post - 1) / bands - kBleed, 0),
                                      std::min(area.width * (post + 1) / bands + kBleed, area.width));
        const float u = static_cast<float>(post) / bands;
        const float high = 1 - static_cast<float>(rows.top) / area.height;
        const float low = std::min(high, 1 - static_cast<float>(rows.bottom) / area.height);
        strip.insert(strip.end(), {{u, low}, {u, high}});
        share += (high - low) / bands * (post == 0 || post == bands ? 0.5f : 1);
    }
    return share < kWorthwhileShare ? strip : std::vector<Vec2>{};
}

}  // namespace ember

#include "battle/field/land_cover.h"

#include <map>
#include <optional>

#include "battle/field/land.h"
#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/render/texels.h"

namespace ember {
namespace {

constexpr std::uint32_t kOpaque = 0xff;

/// Filtering blurs a picture's edge over a texel or two, so a layer is trusted a little inside where it turns opaque.
constexpr int kEdgeTexels = 2;
/// Columns of a picture are this wide when its opaque parts are measured. Neighbours that reach within a few texels
/// of the same height are taken as one, at the lower, for fewer pieces for each drawing to be cut around.
constexpr int kColumnTexels = 48;
constexpr int kSameHeightTexels = 8;

/// Rows from the top of the picture: the first below which the column from `left` to `right` is opaque to the bottom.
int OpaqueFrom(const Bitmap& texels, int left, int right, int height) {
    int top = 0;
    for (int x = left; x < right; ++x) {
        int row = height;
        while (row > 0 && texels.Row(kPictureGutter + row - 1)[kPictureGutter + x] >> 24 == kOpaque) --row;
        top = std::max(top, row);
    }
    return top;
}

/// A band of a layer that is opaque across its whole period, in design pixels above the ground line.
struct Band {
    float bottom, top;
};

/// Only a layer of one upright picture that repeats without gaps can be opaque from edge to edge.
std::optional<Band> OpaqueBand(const LandLayer& layer) {
    if (layer.pieces.size() != 1 || layer.period <= 0 || layer.glow > 0 || layer.reflection) return {};
    const LandPiece& piece = layer.pieces.front();
    const Picture& picture = *piece.picture;
    const Affine& at = piece.placement;
    if (at.y.x != 0 || at.x.y != 0 || at.y.y <= 0 || std::abs(at.x.x) * picture.Size().x < layer.period) return {};

    // The opaque columns must reach across the picture, parted only by the texels not trusted at their sides; the band
    // is as high as the lowest of them.
    const std::vector<Rect>& columns = OpaqueColumns(layer, picture);
    const float slack = (2 * kEdgeTexels + 0.5f) * picture.Size().x / static_cast<float>(picture.width);
    float reached = picture.bounds.min.x, top = picture.bounds.max.y;
    for (const Rect& column : columns) {
        if (column.min.x - reached > slack) return {};
        reached = column.max.x;
        top = std::min(top, column.max.y);
    }
    if (columns.empty() || picture.bounds.max.x - reached > slack) return {};
    return Band{at.origin.y + picture.bounds.min.y * at.y.y, at.origin.y + top * at.y.y};
}

std::vector<Rect> FindOpaqueColumns(const Picture& picture) {
    const Bitmap texels = Unpack(picture, ReadTexels(*picture.atlas));
    const int width = texels.Width() - 2 * kPictureGutter, height = texels.Height() - 2 * kPictureGutter;
    const Vec2 texel = picture.Size() / Vec2(static_cast<float>(width), static_cast<float>(height));
    std::vector<Rect> columns;
    for (int left = 0, right = 0; left < width; left = right) {
        // The last column takes what is left over, so that none is too narrow to trust.
        right = width - left < 2 * kColumnTexels ? width : left + kColumnTexels;
        const int opaqueRows = height - OpaqueFrom(texels, left, right, height) - kEdgeTexels;
        if (opaqueRows <= 0 || right - left <= 2 * kEdgeTexels) continue;
        const float top = picture.bounds.min.y + static_cast<float>(opaqueRows) * texel.y;
        const float leftEdge = picture.bounds.min.x + static_cast<float>(left + kEdgeTexels) * texel.x;
        const float rightEdge = picture.bounds.min.x + static_cast<float>(right - kEdgeTexels) * texel.x;
        const bool joins = !columns.empty() && columns.back().max.x + 2 * kEdgeTexels * texel.x >= leftEdge - 0.01f &&
                           std::abs(columns.back().max.y - top) <= kSameHeightTexels * texel.y;
        if (joins) {
            columns.back().max = {rightEdge, std::min(columns.back().max.y, top)};
        } else {
            columns.push_back({{leftEdge, picture.bounds.min.y}, {rightEdge, top}});
        }
    }
    return columns;
}

std::vector<float> FindHidden(const Land& land) {
    // From the nearest layer back: the depths hide all under the ground's picture, and each band that reaches down to
    // what is already hidden raises it.
    std::vector<float> hidden(land.layers.size() + 1);
    float below = -kGroundDepth;
    for (size_t i = land.layers.size(); i-- > 0;) {
        hidden[i] = below;
        const std::optional<Band> band = OpaqueBand(land.layers[i]);
        if (band && band->bottom <= below) below = std::max(below, band->top);
    }
    hidden.back() = below;
    return hidden;
}

}  // namespace

const std::vector<Rect>& OpaqueColumns(const LandLayer& layer, const Picture& picture) {
    static const std::vector<Rect> kNone;
    static std::map<const Picture*, std::vector<Rect>> found;
    if (layer.glow > 0 || layer.reflection) return kNone;
    auto [entry, isNew] = found.try_emplace(&picture);
    if (isNew) entry->second = FindOpaqueColumns(picture);
    return entry->second;
}

const std::vector<float>& HiddenBelow(const Land& land) {
    static std::map<const Land*, std::vector<float>> found;
    auto [entry, isNew] = found.try_emplace(&land);
    if (isNew) entry->second = FindHidden(land);
    return entry->second;
}

}  // namespace ember

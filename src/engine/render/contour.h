#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace ember {

/// A loose outline around the painted part of a picture, as triangles whose corners are `uv` points. Drawing it in
/// place of the whole rectangle spares filling clear pixels: the clear sky above a hill, the corners of a glow and the
/// hole in a ring.
struct Contour {
    std::vector<Vec2> corners;
    std::vector<std::uint16_t> indices;

    bool Empty() const { return indices.empty(); }
    /// Of the whole picture.
    float Share() const;
};

/// Empty if the outline would spare few pixels.
Contour TraceContour(const Bitmap& bitmap, const PixelRect& area);

}  // namespace ember

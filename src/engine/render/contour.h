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

/// The ways to draw a picture: the whole rectangle, posts a band apart that hug what is painted, and hulls of 8 and 16
/// sides, of few triangles. The software renderer shades 4 by 4 blocks of pixels, and a block that an edge cuts is
/// shaded whole for each triangle that touches it, so which way costs the least depends on how large the picture is
/// shown.
struct Outlines {
    /// A way to draw, and what it costs to fill at the picture's own size, in pixels: its area, and what is shaded for
    /// nothing along its edges.
    struct Way {
        Contour contour;  ///< Empty for the whole rectangle.
        float area = 0, edges = 0;
    };
    std::vector<Way> ways;

    /// Where each of the picture's own pixels covers `pixels` on screen. Empty for the whole rectangle, and before the
    /// picture is traced.
    const Contour& Cheapest(float pixels) const;
};

/// Of the texels `area` of `bitmap`, a picture whose own size is `size` pixels.
Outlines TraceOutlines(const Bitmap& bitmap, const PixelRect& area, Vec2 size);

}  // namespace ember

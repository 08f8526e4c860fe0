#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace ember {

/// A loose outline around the painted part of a picture, as the `uv` corners of a triangle strip from left to right.
/// Drawing that in place of the whole rectangle spares filling clear pixels. Empty if it would spare few.
std::vector<Vec2> TraceContour(const Bitmap& bitmap, const PixelRect& area);

}  // namespace ember

#pragma once

#include <vector>

#include "engine/base/math.h"

namespace ember {

struct Land;
struct LandLayer;
struct Picture;

/// For each layer of a land, and for the sky after them, the height in design pixels above the ground line below
/// which the layers in front of it are opaque from edge to edge, so that nothing of it shows there. Read from the
/// pictures' texels the first time a land asks, and kept.
const std::vector<float>& HiddenBelow(const Land& land);

/// The parts of a layer's picture that are opaque all the way down to its bottom, as rectangles of its own design
/// pixels: what it hides of the sky behind it, between its peaks as well as below them. Empty for a layer that hides
/// nothing (one that glows or ripples) and for a picture with no such part. Read from the texels once, and kept.
const std::vector<Rect>& OpaqueColumns(const LandLayer& layer, const Picture& picture);

}  // namespace ember

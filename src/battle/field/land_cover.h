#pragma once

#include <vector>

namespace ember {

struct Land;

/// For each layer of a land, and for the sky after them, the height in design pixels above the ground line below
/// which the layers in front of it are opaque from edge to edge, so that nothing of it shows there. Read from the
/// pictures' texels the first time a land asks, and kept.
const std::vector<float>& HiddenBelow(const Land& land);

}  // namespace ember

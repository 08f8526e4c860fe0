#pragma once

#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace ember {

struct Atlas;
struct Picture;

/// The bake frames each picture with this many texels that repeat its edge, so that filtering reads no neighbour.
inline constexpr int kPictureGutter = 1;

/// The texels of all the atlas's pictures, still packed.
std::string ReadTexels(const Atlas& atlas);

/// One picture out of its atlas's `texels`: premultiplied, and with its gutter.
Bitmap Unpack(const Picture& picture, std::string_view texels);

}  // namespace ember

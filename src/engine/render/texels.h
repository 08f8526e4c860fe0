#pragma once

#include <string>
#include <string_view>

#include "engine/base/assets.h"
#include "engine/render/bitmap.h"

namespace ember {

struct Atlas;
struct Picture;

/// The bake frames each picture with this many texels that repeat its edge, so that filtering reads no neighbour.
inline constexpr int kPictureGutter = 1;

/// The texels of all the atlas's pictures, still packed.
std::string ReadTexels(const Atlas& atlas);
/// The same, mapped: only the pictures unpacked from it count against the game's memory.
MappedAsset MapTexels(const Atlas& atlas);

/// How the four bytes of a texel lie in memory.
enum class TexelOrder {
    Game,     ///< 0xAARRGGBB, as every bitmap holds them.
    RedFirst  ///< 0xAABBGGRR, as the software renderer takes them.
};

/// One picture out of its atlas's `texels`: premultiplied, and with its gutter. Unpacked red first, its bitmap is only
/// for a texture: it swaps red and blue as it goes, in the bands that are unpacked side by side.
Bitmap Unpack(const Picture& picture, std::string_view texels, TexelOrder order = TexelOrder::Game);

/// Fails unless the picture's packed texels lie within `texels` and unpack to its size, reading only their headers.
void CheckTexels(const Picture& picture, std::string_view texels);

/// Turns texels of the game's order into red first, or back.
void SwapRedAndBlue(Bitmap& bitmap);

/// A framed picture with half as many texels each way, each the mean of the four it replaces, framed again. An odd
/// last row or column is averaged with its own repeat, so that edges stay as solid as they were.
Bitmap Halve(const Bitmap& framed);

}  // namespace ember

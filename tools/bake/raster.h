#pragma once

#include <cstdint>

#include "bake/svg_file.h"

namespace ember::bake {

/// Premultiplied texels as 0xAARRGGBB, top row first.
struct Bitmap {
    Bitmap(int width, int height) : width(width), height(height), texels(static_cast<size_t>(width) * height) {}

    uint32_t& At(int x, int y) { return texels[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int x, int y) const { return texels[static_cast<size_t>(y) * width + x]; }

    int width, height;
    std::vector<uint32_t> texels;
};

/// A painted drawing, and the part of the drawing's own space that it covers.
struct Raster {
    Bitmap bitmap;
    Box box;
};

/// Paints the drawing, trimmed to what shows. Its scale is lowered if a side would pass `maxSide` texels.
Raster Rasterize(const Drawing& drawing, int maxSide, const Path& file);

}  // namespace ember::bake

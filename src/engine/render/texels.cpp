#include "engine/render/texels.h"

#include <zstd.h>

#include <algorithm>

#include "engine/base/assets.h"
#include "engine/base/fatal.h"
#include "engine/render/atlas.h"

namespace ember {

std::string ReadTexels(const Atlas& atlas) { return ReadAsset(atlas.name + ".texels"); }

Bitmap Unpack(const Picture& picture, std::string_view texels) {
    Bitmap bitmap(picture.width + 2 * kPictureGutter, picture.height + 2 * kPictureGutter);
    const size_t size = bitmap.Row(0).size_bytes() * bitmap.Height();
    const std::string_view packed = texels.substr(std::min(picture.firstByte, texels.size()), picture.byteCount);
    if (ZSTD_decompress(bitmap.Row(0).data(), size, packed.data(), packed.size()) != size) {
        Fatal("{}.texels: the picture {} is damaged", picture.atlas->name, picture.name);
    }
    return bitmap;
}

Bitmap Halve(const Bitmap& framed) {
    constexpr int g = kPictureGutter;
    const int width = framed.Width() - 2 * g, height = framed.Height() - 2 * g;
    const int halfWidth = (width + 1) / 2, halfHeight = (height + 1) / 2;
    Bitmap halved(halfWidth + 2 * g, halfHeight + 2 * g);

    // Rows and columns of the picture itself, repeating its edge outside it as the gutter does.
    const auto texel = [&](int x, int y) {
        return framed.Row(std::clamp(y, 0, height - 1) + g)[std::clamp(x, 0, width - 1) + g];
    };
    for (int y = -g; y < halfHeight + g; ++y) {
        const int top = std::clamp(y, 0, halfHeight - 1) * 2;
        std::span<std::uint32_t> row = halved.Row(y + g);
        for (int x = -g; x < halfWidth + g; ++x) {
            const int left = std::clamp(x, 0, halfWidth - 1) * 2;
            std::uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const std::uint32_t sum = (texel(left, top) >> shift & 255) + (texel(left + 1, top) >> shift & 255) +
                                          (texel(left, top + 1) >> shift & 255) +
                                          (texel(left + 1, top + 1) >> shift & 255);
                mean |= (sum + 2) / 4 << shift;
            }
            row[x + g] = mean;
        }
    }
    return halved;
}

}  // namespace ember

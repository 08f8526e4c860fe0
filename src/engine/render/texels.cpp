#include "engine/render/texels.h"

#include <zstd.h>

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

}  // namespace ember

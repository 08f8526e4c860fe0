/*
 * Renders the drawings of one source one after another and packs each into a shared run of bytes,
 * while a JSON index notes where its bytes lie, its size, its bounds and its optional slice. The
 * pixels are framed and compressed in bands, but the index describes the picture without its
 * frame. Both files are written once all drawings are done, so a faulty drawing leaves the earlier
 * outputs as they were.
 */
#include "bake/atlas_baker.h"

#include <zstd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/raster.h"

namespace ember::bake {
namespace {

using nlohmann::json;

// The gutter comes on top: a side of 2044 becomes 2046 texels once framed.
constexpr int kLongestSide = 2044;
/// Texels around each picture that repeat its edge, so that filtering never reaches a neighbour in the game's textures.
constexpr int kGutter = 1;
constexpr int kCompressionLevel = 6;

Bitmap Framed(const Bitmap& picture) {
    Bitmap framed(picture.width + 2 * kGutter, picture.height + 2 * kGutter);
    for (int y = 0; y < framed.height; ++y) {
        // Clamping repeats the edge: a picture 4 rows high is read as rows 0, 0, 1, 2, 3, 3.
        const int row = std::clamp(y - kGutter, 0, picture.height - 1);
        for (int x = 0; x < framed.width; ++x) {
            framed.At(x, y) = picture.At(std::clamp(x - kGutter, 0, picture.width - 1), row);
        }
    }
    return framed;
}

/// A picture is packed in bands of about this many texels (1 MiB), each on its own, so that the game can unpack a
/// large one on several threads.
constexpr int kTexelsInBand = 1 << 18;

std::string Packed(const Bitmap& bitmap) {
    // A width of 1000 gives 262 rows; a picture wider than a whole band still gets one row at a
    // time.
    const int rowsInBand = std::max(1, kTexelsInBand / bitmap.width);
    std::string packed;
    for (int row = 0; row < bitmap.height; row += rowsInBand) {
        const size_t first = static_cast<size_t>(row) * bitmap.width;
        const size_t rawSize = std::min<size_t>(rowsInBand, bitmap.height - row) * bitmap.width * sizeof(uint32_t);
        std::string bytes(ZSTD_compressBound(rawSize), '\0');
        const size_t size =
            ZSTD_compress(bytes.data(), bytes.size(), bitmap.texels.data() + first, rawSize, kCompressionLevel);
        if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
        // Each band is a complete zstd frame. Their sizes are not stored, so a reader has to find
        // where one ends from the frame itself.
        packed.append(bytes, 0, size);
    }
    return packed;
}

json Describe(const Drawing& drawing, const Raster& raster, const Path& file) {
    const auto& [bitmap, box] = raster;
    json picture = {{"id", drawing.id},
                    {"texels", {bitmap.width, bitmap.height}},
                    {"min", {box.x, -box.y - box.height}},
                    {"max", {box.x + box.width, -box.y}}};
    if (const std::vector<double>& slice = drawing.slice; !slice.empty()) {
        if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > box.width || slice[1] + slice[3] > box.height) {
            Fail(file, drawing.line, fmt::format("data-slice does not fit in {} by {}", box.width, box.height));
        }
        picture["slice"] = slice;
    }
    return picture;
}

}  // namespace

void BakeAtlas(Job& job) {
    const std::vector<Drawing> drawings = ReadDrawings(job);
    if (drawings.empty()) Fail(job.Source(), 0, "has no pictures (top-level groups with an id)");
    json index;
    std::string texels;
    for (const Drawing& drawing : drawings) {
        const Raster raster = Rasterize(drawing, kLongestSide, job.Source());
        const std::string packed = Packed(Framed(raster.bitmap));
        json picture = Describe(drawing, raster, job.Source());
        // Offset and length; the offset is right only if taken before the bytes are appended.
        picture["bytes"] = {texels.size(), packed.size()};
        index["pictures"].push_back(std::move(picture));
        texels += packed;
    }
    job.Write(Path(job.Name()).replace_extension("texels"), texels);
    job.Write(Path(job.Name()).replace_extension("atlas"), index.dump());
}

}  // namespace ember::bake

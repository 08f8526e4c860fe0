#include "bake/atlas_baker.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "bake/raster.h"

namespace ember::bake {
namespace {

using nlohmann::json;

constexpr int kMaxSheetSide = 2048;
/// Texels around each picture that repeat its edge, so that filtering never reaches a neighbour.
constexpr int kGutter = 2;

struct Tile {
    const Drawing* drawing;
    Raster raster;
    size_t sheet = 0;
    int x = 0, y = 0;  ///< The corner of its gutter.

    int Width() const { return raster.bitmap.width + 2 * kGutter; }
    int Height() const { return raster.bitmap.height + 2 * kGutter; }
};

/// Wide enough for the widest tile, and otherwise about square.
int SheetWidth(const std::vector<Tile>& tiles) {
    double area = 0;
    int widest = 0;
    for (const Tile& tile : tiles) {
        area += tile.Width() * tile.Height();
        widest = std::max(widest, tile.Width());
    }
    constexpr double kSlack = 1.2;
    return std::clamp(static_cast<int>(std::sqrt(area) * kSlack), widest, kMaxSheetSide);
}

/// Places the tiles on shelves, tallest first, and returns blank sheets just large enough for them.
std::vector<Bitmap> Pack(std::vector<Tile>& tiles) {
    struct Shelf {
        size_t sheet;
        int y, used;
    };
    struct Extent {
        int width, height;
    };
    std::ranges::stable_sort(tiles, std::greater{}, &Tile::Height);
    const int width = SheetWidth(tiles);
    std::vector<Shelf> shelves;
    std::vector<Extent> extents;
    for (Tile& tile : tiles) {
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) { return s.used + tile.Width() <= width; });
        if (shelf == shelves.end()) {
            if (extents.empty() || extents.back().height + tile.Height() > kMaxSheetSide) extents.push_back({});
            shelf = shelves.insert(shelf, {extents.size() - 1, extents.back().height, 0});
            extents.back().height += tile.Height();
        }
        tile.sheet = shelf->sheet, tile.x = shelf->used, tile.y = shelf->y;
        shelf->used += tile.Width();
        extents[tile.sheet].width = std::max(extents[tile.sheet].width, shelf->used);
    }
    std::vector<Bitmap> sheets;
    for (const Extent& extent : extents) sheets.emplace_back(extent.width, extent.height);
    return sheets;
}

void Stamp(const Tile& tile, Bitmap& sheet) {
    const Bitmap& picture = tile.raster.bitmap;
    for (int y = 0; y < tile.Height(); ++y) {
        const int row = std::clamp(y - kGutter, 0, picture.height - 1);
        for (int x = 0; x < tile.Width(); ++x) {
            sheet.At(tile.x + x, tile.y + y) = picture.At(std::clamp(x - kGutter, 0, picture.width - 1), row);
        }
    }
}

json Describe(const Tile& tile, const Path& file) {
    const auto& [bitmap, box] = tile.raster;
    json picture = {{"id", tile.drawing->id},
                    {"sheet", tile.sheet},
                    {"texels", {tile.x + kGutter, tile.y + kGutter, bitmap.width, bitmap.height}},
                    {"min", {box.x, -box.y - box.height}},
                    {"max", {box.x + box.width, -box.y}}};
    if (const std::vector<double>& slice = tile.drawing->slice; !slice.empty()) {
        if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > box.width || slice[1] + slice[3] > box.height) {
            Fail(file, tile.drawing->line, fmt::format("data-slice does not fit in {} by {}", box.width, box.height));
        }
        picture["slice"] = slice;
    }
    return picture;
}

}  // namespace

void BakeAtlas(Job& job) {
    const std::vector<Drawing> drawings = ReadDrawings(job);
    if (drawings.empty()) Fail(job.Source(), 0, "has no pictures (top-level groups with an id)");
    std::vector<Tile> tiles;
    for (const Drawing& drawing : drawings) {
        tiles.push_back({&drawing, Rasterize(drawing, kMaxSheetSide - 2 * kGutter, job.Source())});
    }
    std::vector<Bitmap> sheets = Pack(tiles);
    std::ranges::sort(tiles, {}, &Tile::drawing);  // The index lists them in the order of the file.

    json index;
    for (const Tile& tile : tiles) {
        Stamp(tile, sheets[tile.sheet]);
        index["pictures"].push_back(Describe(tile, job.Source()));
    }
    for (size_t i = 0; i < sheets.size(); ++i) {
        const Path name = Path(job.Name()).replace_extension(fmt::format("{}.png", i));
        job.Write(name, EncodePng(std::move(sheets[i])));
        index["sheets"].push_back(name.string());
    }
    job.Write(Path(job.Name()).replace_extension("atlas"), index.dump());
}

}  // namespace ember::bake

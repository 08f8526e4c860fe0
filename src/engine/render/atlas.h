#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace ember {

struct Atlas;

/// The borders of a nine-slice picture that do not stretch, in design pixels.
struct Slice {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Slice&) const = default;
};

/// One baked drawing: where its texels are, and where they go around its pivot.
struct Picture {
    std::string name;  ///< "ui/icons#coin"
    const Atlas* atlas = nullptr;
    size_t firstByte = 0, byteCount = 0;  ///< In its atlas's packed texels.
    int width = 0, height = 0;            ///< In texels.
    Rect bounds;                          ///< Design pixels about the pivot, y up.
    Slice slice;

    Vec2 Size() const { return bounds.Size(); }
    bool IsSliced() const { return slice != Slice{}; }
};

/// The pictures of one SVG file.
struct Atlas {
    std::string name;               ///< "ui/icons"
    std::vector<Picture> pictures;  ///< In the order of the file.
};

// An atlas is read when first needed and stays, at the same address, for the life of the process.

/// Fatal when there is no such atlas.
const Atlas& FindAtlas(std::string_view name);

std::vector<const Atlas*> AtlasesStartingWith(const std::vector<std::string>& prefixes);

/// Fatal when there is no such picture.
const Picture& FindPicture(std::string_view name);

/// Reads every atlas and checks each picture: its size, its shape against its bounds, and that its packed texels are
/// there and unpack to that size. A fault stops the game with the atlas and the picture, as a table's would.
void CheckAtlases();

bool HasPicture(std::string_view name);

}  // namespace ember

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
    size_t sheet = 0;                         ///< An index into its atlas's sheets.
    int x = 0, y = 0, width = 0, height = 0;  ///< Texels, from the sheet's top left.
    Rect bounds;                              ///< Design pixels about the pivot, y up.
    Slice slice;

    Vec2 Size() const { return bounds.Size(); }
    bool IsSliced() const { return slice != Slice{}; }
};

/// The pictures of one SVG file. Each is framed on its sheet by two texels that repeat its edge.
struct Atlas {
    std::string name;                 ///< "ui/icons"
    std::vector<std::string> sheets;  ///< Asset paths of PNG files with straight alpha.
    std::vector<Picture> pictures;    ///< In the order of the file.
};

// An atlas is read when first needed and stays, at the same address, for the life of the process.

/// Fatal when there is no such atlas.
const Atlas& FindAtlas(std::string_view name);

/// Fatal when there is no such picture.
const Picture& FindPicture(std::string_view name);

bool HasPicture(std::string_view name);

}  // namespace ember

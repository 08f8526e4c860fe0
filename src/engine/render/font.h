#pragma once

#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/render/text.h"

namespace ember {

/// White letters, premultiplied and trimmed, with a clear border of one pixel.
struct Lettering {
    Bitmap bitmap;
    int left;  ///< From the start of the line to the bitmap's left edge.
    int top;   ///< From the baseline up to the bitmap's top edge.
};

/// Sets a line that is not empty at `size` pixels, its letters thickened by `outline` pixels.
Lettering SetLine(std::string_view text, Font font, int size, int outline);

/// Checks that every font file is whole: each of its tables there and as its own checksum says. A font cut short would
/// otherwise open, and leave most labels blank.
void CheckFonts();

}  // namespace ember

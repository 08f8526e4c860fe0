#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/text.h"

namespace ember {

/// A stretch of one line in one font and colour.
struct TextRun {
    std::string text;
    Font font = Font::Bold;
    std::optional<Color> color;  ///< Set by a tag; otherwise the text's own.
    float x = 0;                 ///< From the start of its line.
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

/// A text broken into lines, at the font size that made it fit.
struct TextLayout {
    std::vector<TextLine> lines;
    float fontSize = 0;

    Vec2 Size() const;
};

/// Lays out `markup`, which may hold line breaks, `<b>`, `<i>` and `<color=#rrggbb>` (or a plain colour's name); any
/// other `<` is just a character. The font shrinks until the text fits `box`, but not below half of `style.size`.
TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 box, bool wrap);

/// What the reader sees of `markup`.
std::string WithoutTags(std::string_view markup);

}  // namespace ember

#pragma once

#include <string_view>

#include "engine/base/color.h"

namespace ember {

enum class Font { Bold, BoldItalic, Regular };

enum class TextAlign { Left, Center, Right };

/// How a line of text looks. Lengths are in design pixels.
struct TextStyle {
    float size = 24;  ///< The height of the font's em square.
    Color color;
    Font font = Font::Bold;
    TextAlign align = TextAlign::Left;
    float outline = 0;  ///< How far the outline reaches beyond the letters.
    Color outlineColor = Color::Hex(0x0d0b1a);
};

// The proportions of all our fonts, as fractions of `TextStyle::size`.
inline constexpr float kCapHeight = 0.711f;  ///< A baseline half of this below a point centres capitals on it.
inline constexpr float kLineHeight = 1.172f;

/// The width of one line of UTF-8 text, without its outline. Needs no window.
float MeasureText(std::string_view text, const TextStyle& style);

/// Where a line `width` long starts, from the point that it is aligned on.
inline float LineStart(TextAlign align, float width) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? -width / 2 : -width;
}

}  // namespace ember

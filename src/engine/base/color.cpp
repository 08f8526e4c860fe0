/*
 * Reads a colour by taking the digits after '#' as one hexadecimal number, then splitting it
 * according to how many digits there were.
 */
#include "engine/base/color.h"

#include <charconv>

namespace ember {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    uint32_t bits = 0;
    const auto [stop, error] = std::from_chars(text.begin() + 1, text.end(), bits, 16);
    if (error != std::errc{} || stop != text.end()) return std::nullopt;

    switch (text.size() - 1) {
        // One digit a channel, so "#f80" gives 15/15, 8/15 and 0.
        case 3: return Color{(bits >> 8) / 15.f, (bits >> 4 & 15) / 15.f, (bits & 15) / 15.f, 1};
        case 6: return Hex(bits);
        // In "#ff800080" the last byte is the alpha, 128/255, and the shift leaves the rest for
        // Hex.
        case 8: return Hex(bits >> 8, (bits & 255) / 255.f);
        default: return std::nullopt;
    }
}

}  // namespace ember

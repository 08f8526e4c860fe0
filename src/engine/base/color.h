/*
 * A plain colour value whose arithmetic works channel by channel, alpha included, and can be used
 * at compile time. Nothing is clamped, so sums and differences may leave 0..1 and the caller must
 * bring them back where that matters.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ember {

/// A colour with straight (not premultiplied) alpha, each channel 0..1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // 0xff8000 gives 1, 128/255 and 0. Bits above the lowest 24 are ignored.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Scales the alpha already there, where WithAlpha replaces it.
    constexpr Color Faded(float factor) const { return {r, g, b, a * factor}; }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White rather than black, so that a blend from white to it changes only the alpha and does not
// darken on the way.
inline constexpr Color kClear{1, 1, 1, 0};

}  // namespace ember

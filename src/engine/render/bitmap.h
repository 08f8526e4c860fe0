#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct SDL_Surface;

namespace ember {

/// A rectangle of whole pixels, measured from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    PixelRect Expanded(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

/// Pixels in memory, each 0xAARRGGBB, top row first.
class Bitmap {
public:
    /// All clear.
    Bitmap(int width, int height);
    /// With pixels left as they were in memory, for when every one of them is written next.
    static Bitmap Unset(int width, int height);
    /// Takes over a surface of any format; fatal, with `source` in the message, if it is null.
    Bitmap(SDL_Surface* surface, const std::string& source);

    void SavePng(const std::string& path) const;

    int Width() const;
    int Height() const;
    std::span<std::uint32_t> Row(int y);
    std::span<const std::uint32_t> Row(int y) const;
    SDL_Surface* Surface() const { return surface_.get(); }

    /// A copy of `area` with a clear border of `margin` pixels.
    Bitmap Cut(const PixelRect& area, int margin) const;

    /// The smallest area that holds every pixel that is not clear.
    PixelRect PaintedArea() const;

    void Premultiply();
    void Unpremultiply();

private:
    std::unique_ptr<std::uint32_t[]> pixels_;  // Unless the surface has its own.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

}  // namespace ember

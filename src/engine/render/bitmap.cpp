/*
 * Wraps an SDL surface that is held as ARGB8888 whatever format it came in, so that pixels can be
 * handled as plain 32-bit numbers. New bitmaps of both kinds pass through the constructor that
 * takes a surface, which converts it where needed or stops the game. The other methods reach the
 * pixels through Row or hand SDL the surface.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/base/fatal.h"

namespace ember {

Bitmap::Bitmap(int width, int height)
    : Bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "a new bitmap") {}

Bitmap Bitmap::Unset(int width, int height) {
    auto pixels = std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<size_t>(width) * height);
    Bitmap bitmap(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888),
        "a new bitmap");
    // SDL does not free pixels it was given, so the bitmap keeps them; moving the pointer leaves
    // them where the surface expects them.
    bitmap.pixels_ = std::move(pixels);
    return bitmap;
}

Bitmap::Bitmap(SDL_Surface* surface, const std::string& source) : surface_(surface, SDL_FreeSurface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface_.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    }
    // Catches both a null surface and a failed conversion, as either leaves this empty.
    if (!surface_) Fatal("{}: {}", source, SDL_GetError());
}

void Bitmap::SavePng(const std::string& path) const {
    if (IMG_SavePNG(Surface(), path.c_str()) != 0) Fatal("cannot write {}: {}", path, SDL_GetError());
}

int Bitmap::Width() const { return surface_->w; }
int Bitmap::Height() const { return surface_->h; }

std::span<std::uint32_t> Bitmap::Row(int y) {
    // The pitch is in bytes and may exceed the row's pixels, so it is turned into a count of
    // pixels first.
    return {static_cast<std::uint32_t*>(surface_->pixels) + y * (surface_->pitch / sizeof(std::uint32_t)),
            static_cast<size_t>(Width())};
}

std::span<const std::uint32_t> Bitmap::Row(int y) const { return const_cast<Bitmap*>(this)->Row(y); }

Bitmap Bitmap::Cut(const PixelRect& area, int margin) const {
    Bitmap cut(area.width + 2 * margin, area.height + 2 * margin);
    for (int y = 0; y < area.height; ++y) {
        std::ranges::copy(Row(area.y + y).subspan(area.x, area.width), cut.Row(y + margin).data() + margin);
    }
    return cut;
}

PixelRect Bitmap::PaintedArea() const {
    int left = Width(), top = Height(), right = 0, bottom = 0;
    for (int y = 0; y < Height(); ++y) {
        const auto row = Row(y);
        for (int x = 0; x < std::ssize(row); ++x) {
            if (row[x] >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // Right and bottom are one past the last painted pixel: columns 3 to 7 give left 3, right 8
    // and a width of 5.
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

void Bitmap::Premultiply() {
    SDL_PremultiplyAlpha(Width(), Height(), SDL_PIXELFORMAT_ARGB8888, surface_->pixels, surface_->pitch,
                         SDL_PIXELFORMAT_ARGB8888, surface_->pixels, surface_->pitch);
}

void Bitmap::Unpremultiply() {
    for (int y = 0; y < Height(); ++y) {
        for (std::uint32_t& pixel : Row(y)) {
            const std::uint32_t alpha = pixel >> 24;
            const auto channel = [&](int shift) {
                // At alpha 128 a channel of 64 becomes 127; without the cap, one above its alpha
                // would pass 255 and spill into its neighbour.
                return std::min(255u, (pixel >> shift & 255) * 255 / alpha) << shift;
            };
            if (alpha > 0) pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
        }
    }
}

}  // namespace ember

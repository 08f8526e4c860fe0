#include "engine/render/texture_store.h"

#include <SDL_render.h>

#include "engine/base/fatal.h"
#include "engine/render/atlas.h"
#include "engine/render/contour.h"
#include "engine/render/texels.h"

namespace ember {
namespace {

/// Holds a land, a fight and its result panel.
constexpr int kFirstPageWidth = 4096, kFirstPageHeight = 3072;
constexpr int kLaterPageWidth = 2052, kLaterPageHeight = 2048;
constexpr int kWhiteBlock = 3;

/// Filling the pages within this many frames of emptying them means that all they hold is on screen.
constexpr int kThrashingFrames = 2;

/// A picture is halved where its halved texels are still about one to a pixel, and unpacked whole again once they
/// would be stretched further than this.
constexpr float kHalvedIsSharp = 1.05f;
constexpr float kHalvedIsBlurred = 1.25f;
/// Below this many texels either way, halving saves nothing worth the lost detail.
constexpr int kSmallestHalved = 8;

/// Texels of the picture, once halved, to one of its design pixels.
float HalvedDensity(const Picture& picture) { return picture.width / std::max(picture.Size().x, 1.f) / 2; }

bool CanHalve(const Picture& picture) { return std::min(picture.width, picture.height) >= 2 * kSmallestHalved; }

}  // namespace

Texture::Texture(SDL_Renderer* renderer, int width, int height)
    : size(width, height),
      handle_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
              SDL_DestroyTexture) {
    if (!handle_) Fatal("cannot make a texture of {} by {}: {}", width, height, SDL_GetError());
    SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
}

void Texture::Write(const PixelRect& area, const Bitmap& bitmap) {
    const SDL_Rect target{area.x, area.y, area.width, area.height};
    SDL_UpdateTexture(Handle(), &target, bitmap.Surface()->pixels, bitmap.Surface()->pitch);
}

TextureStore::TextureStore(SDL_Renderer* renderer, std::function<void()> beforeEmptying)
    : renderer_(renderer), beforeEmptying_(std::move(beforeEmptying)) {
    OpenPage(kFirstPageWidth, kFirstPageHeight);
}

Region TextureStore::Find(const Picture& picture, float shownScale) {
    const float halvedDensity = HalvedDensity(picture);
    if (const auto placed = regions_.find(&picture); placed != regions_.end()) {
        if (!placed->second.halved || shownScale <= halvedDensity * kHalvedIsBlurred) return placed->second.region;
    }

    Bitmap framed = Unpack(picture, TexelsOf(*picture.atlas));
    texelsUnpacked += picture.width * picture.height;
    if (!contours_.contains(&picture)) {
        contours_[&picture] = TraceContour(framed, {kPictureGutter, kPictureGutter, picture.width, picture.height});
    }
    const bool halve = CanHalve(picture) && shownScale <= halvedDensity * kHalvedIsSharp;
    if (halve) framed = Halve(framed);
    const auto [page, area] = Claim(framed.Width(), framed.Height());
    page->Write(area, framed);
    return (regions_[&picture] = {{page, area.Expanded(-kPictureGutter)}, halve}).region;
}

std::span<const Vec2> TextureStore::ContourOf(const Picture& picture, float shownScale) {
    if (!contours_.contains(&picture)) Find(picture, shownScale);
    return contours_[&picture];
}

Region TextureStore::Claim(int width, int height) {
    for (Page& page : pages_) {
        if (const auto area = page.room.Claim(width, height)) return {page.texture.get(), *area};
    }
    framesSinceEmptied_ < kThrashingFrames ? OpenPage(kLaterPageWidth, kLaterPageHeight) : EmptyPages();
    return {pages_.back().texture.get(), pages_.back().room.Claim(width, height).value()};
}

void TextureStore::StartOver(std::span<const Atlas* const> atlases) {
    EmptyPages();
    std::erase_if(packed_, [&](const auto& entry) { return std::ranges::count(atlases, entry.first) == 0; });
    for (const Atlas* atlas : atlases) TexelsOf(*atlas);
}

void TextureStore::OpenPage(int width, int height) {
    pages_.push_back({std::make_unique<Texture>(renderer_, width, height), Skyline({0, 0, width, height})});
    Bitmap white(kWhiteBlock, kWhiteBlock);
    for (int y = 0; y < kWhiteBlock; ++y) std::ranges::fill(white.Row(y), 0xffffffff);
    pages_.back().texture->Write(*pages_.back().room.Claim(kWhiteBlock, kWhiteBlock), white);
}

void TextureStore::EmptyPages() {
    beforeEmptying_();
    regions_.clear();
    pages_.erase(pages_.begin() + 1, pages_.end());
    pages_.front().room.Clear();
    pages_.front().room.Claim(kWhiteBlock, kWhiteBlock);
    framesSinceEmptied_ = 0;
}

const std::string& TextureStore::TexelsOf(const Atlas& atlas) {
    if (const auto read = packed_.find(&atlas); read != packed_.end()) return read->second;
    ++atlasLoads;
    return packed_[&atlas] = ReadTexels(atlas);
}

}  // namespace ember

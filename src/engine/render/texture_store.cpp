#include "engine/render/texture_store.h"

#include <SDL_render.h>

#include "engine/base/assets.h"
#include "engine/base/fatal.h"
#include "engine/render/atlas.h"
#include "engine/render/contour.h"

namespace ember {
namespace {

constexpr int kFirstPageWidth = 4096;
constexpr int kLaterPageWidth = 2048;
constexpr int kPageHeight = 2048;
constexpr int kWhiteBlock = 3;

/// How much of a picture's frame is copied with it, to keep filtering from reading a neighbour.
constexpr int kMargin = 1;

/// An atlas with a picture of more pixels than this is scenery.
constexpr int kSceneryPixels = 600'000;

PixelRect AreaInSheet(const Picture& picture) { return {picture.x, picture.y, picture.width, picture.height}; }

bool IsScenery(const Picture& picture) { return picture.width * picture.height > kSceneryPixels; }

/// Rounded up, so that one land's texture is likely to hold the next land's sheet.
int ScenerySide(int pixels) {
    constexpr int kStep = 512;
    return (pixels + kStep - 1) / kStep * kStep;
}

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

TextureStore::TextureStore(SDL_Renderer* renderer) : renderer_(renderer) { OpenPage(); }

Region TextureStore::Find(const Picture& picture) {
    if (const auto placed = regions_.find(&picture); placed != regions_.end()) return placed->second;
    if (const auto own = scenery_.find(picture.atlas); own != scenery_.end()) {
        own->second.used = true;
        return {own->second.sheets[picture.sheet].get(), AreaInSheet(picture)};
    }
    Load(*picture.atlas);
    return Find(picture);
}

std::span<const Vec2> TextureStore::ContourOf(const Picture& picture) const {
    const auto traced = contours_.find(&picture);
    return traced == contours_.end() ? std::span<const Vec2>() : traced->second;
}

Region TextureStore::Claim(int width, int height) {
    for (Page& page : pages_) {
        if (const auto area = page.room.Claim(width, height)) return {page.texture.get(), *area};
    }
    OpenPage();
    return {pages_.back().texture.get(), pages_.back().room.Claim(width, height).value()};
}

bool TextureStore::IsPage(const Texture* texture) const {
    return std::ranges::any_of(pages_, [&](const Page& page) { return page.texture.get() == texture; });
}

void TextureStore::ClearPages() {
    regions_.clear();
    pages_.erase(pages_.begin() + 1, pages_.end());
    pages_.front().room.Clear();
    pages_.front().room.Claim(kWhiteBlock, kWhiteBlock);
}

void TextureStore::NextFrame() {
    for (auto& [atlas, scenery] : scenery_) scenery.used = false;
}

void TextureStore::OpenPage() {
    const int width = pages_.empty() ? kFirstPageWidth : kLaterPageWidth;
    pages_.push_back({std::make_unique<Texture>(renderer_, width, kPageHeight), Skyline({0, 0, width, kPageHeight})});
    Bitmap white(kWhiteBlock, kWhiteBlock);
    for (int y = 0; y < kWhiteBlock; ++y) std::ranges::fill(white.Row(y), 0xffffffff);
    pages_.back().texture->Write(*pages_.back().room.Claim(kWhiteBlock, kWhiteBlock), white);
}

void TextureStore::Load(const Atlas& atlas) {
    ++atlasLoads_;
    if (std::ranges::any_of(atlas.pictures, IsScenery)) return LoadScenery(atlas);
    for (size_t index = 0; index < atlas.sheets.size(); ++index) Gather(atlas, index, ReadSheet(atlas, index));
}

void TextureStore::LoadScenery(const Atlas& atlas) {
    // Stale textures are written over where they are big enough: the driver is slow to give their memory back.
    std::vector<std::unique_ptr<Texture>> sheets;
    const auto stale = std::ranges::find_if(scenery_, [](const auto& entry) { return !entry.second.used; });
    if (stale != scenery_.end()) sheets = std::move(stale->second.sheets);
    std::erase_if(scenery_, [](const auto& entry) { return !entry.second.used; });

    sheets.resize(atlas.sheets.size());
    for (size_t index = 0; index < sheets.size(); ++index) {
        const Bitmap sheet = ReadSheet(atlas, index);
        std::unique_ptr<Texture>& texture = sheets[index];
        if (!texture || texture->size.x < sheet.Width() || texture->size.y < sheet.Height()) {
            texture = std::make_unique<Texture>(renderer_, ScenerySide(sheet.Width()), ScenerySide(sheet.Height()));
        }
        texture->Write({0, 0, sheet.Width(), sheet.Height()}, sheet);
    }
    scenery_[&atlas].sheets = std::move(sheets);
}

Bitmap TextureStore::ReadSheet(const Atlas& atlas, size_t index) {
    Bitmap sheet = Bitmap::Load(AssetPath(atlas.sheets[index]));
    sheet.Premultiply();
    for (const Picture& picture : atlas.pictures) {
        if (picture.sheet != index || contours_.contains(&picture)) continue;
        contours_[&picture] = TraceContour(sheet, AreaInSheet(picture));
    }
    return sheet;
}

void TextureStore::Gather(const Atlas& atlas, size_t sheetIndex, const Bitmap& sheet) {
    std::vector<const Picture*> pictures;
    for (const Picture& picture : atlas.pictures) {
        if (picture.sheet == sheetIndex) pictures.push_back(&picture);
    }
    std::ranges::stable_sort(pictures, std::greater{}, &Picture::height);
    for (const Picture* picture : pictures) {
        const Bitmap framed = sheet.Cut(AreaInSheet(*picture).Expanded(kMargin), 0);
        const auto [page, area] = Claim(framed.Width(), framed.Height());
        page->Write(area, framed);
        regions_[picture] = {page, area.Expanded(-kMargin)};
    }
}

}  // namespace ember

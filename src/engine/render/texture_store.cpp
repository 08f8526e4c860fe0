#include "engine/render/texture_store.h"

#include <SDL_render.h>

#include "engine/base/assets.h"
#include "engine/base/fatal.h"
#include "engine/render/atlas.h"

namespace ember {
namespace {

constexpr int kPageWidth = 4096;
constexpr int kPageHeight = 2048;
constexpr int kWhiteBlock = 3;

/// How much of a picture's frame is copied with it, to keep filtering from reading a neighbour.
constexpr int kMargin = 1;

/// An atlas with a picture of more pixels than this is scenery.
constexpr int kSceneryPixels = 600'000;

PixelRect AreaInSheet(const Picture& picture) { return {picture.x, picture.y, picture.width, picture.height}; }

bool IsScenery(const Picture& picture) { return picture.width * picture.height > kSceneryPixels; }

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
    pages_.push_back(
        {std::make_unique<Texture>(renderer_, kPageWidth, kPageHeight), Skyline({0, 0, kPageWidth, kPageHeight})});
    Bitmap white(kWhiteBlock, kWhiteBlock);
    for (int y = 0; y < kWhiteBlock; ++y) std::ranges::fill(white.Row(y), 0xffffffff);
    pages_.back().texture->Write(*pages_.back().room.Claim(kWhiteBlock, kWhiteBlock), white);
}

void TextureStore::Load(const Atlas& atlas) {
    ++atlasLoads_;
    const bool scenery = std::ranges::any_of(atlas.pictures, IsScenery);
    if (scenery) std::erase_if(scenery_, [](const auto& entry) { return !entry.second.used; });
    for (size_t index = 0; index < atlas.sheets.size(); ++index) {
        Bitmap sheet = Bitmap::Load(AssetPath(atlas.sheets[index]));
        sheet.Premultiply();
        if (scenery) {
            auto texture = std::make_unique<Texture>(renderer_, sheet.Width(), sheet.Height());
            texture->Write({0, 0, sheet.Width(), sheet.Height()}, sheet);
            scenery_[&atlas].sheets.push_back(std::move(texture));
        } else {
            Gather(atlas, index, sheet);
        }
    }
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

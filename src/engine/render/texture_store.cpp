#include "engine/render/texture_store.h"

#include <SDL_render.h>

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/base/fatal.h"
#include "engine/render/atlas.h"
#include "engine/render/contour.h"
#include "engine/render/texels.h"

namespace ember {
namespace {

/// Holds a land, a fight and its result panel.
constexpr int kFirstPageWidth = 4096, kFirstPageHeight = 3072;
constexpr int kLaterPageWidth = 2052, kLaterPageHeight = 1024;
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

/// Unpacking a screenful of pictures takes tens of milliseconds on one thread.
constexpr unsigned kMostUnpackingThreads = 4;
/// Pictures are made and written in turns of about this many texels (4 MiB).
constexpr int kTexelsMadeTogether = 1 << 20;

/// Runs `work(0)` to `work(count - 1)`, spread over a few threads when there is more than one. The first failure is
/// thrown again here, once all have stopped.
void RunTogether(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::exception_ptr failure;
    std::mutex failing;
    const auto takeTurns = [&] {
        try {
            for (size_t i = next++; i < count; i = next++) work(i);
        } catch (...) {
            next = count;
            const std::scoped_lock lock(failing);
            if (!failure) failure = std::current_exception();
        }
    };
    {
        const unsigned helpers =
            std::min<size_t>({count, kMostUnpackingThreads, std::max(1u, std::thread::hardware_concurrency())});
        std::vector<std::jthread> threads;
        for (unsigned i = 1; i < helpers; ++i) threads.emplace_back(takeTurns);
        takeTurns();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

Texture::Texture(SDL_Renderer* renderer, int width, int height)
    : size(width, height),
      handle_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
              SDL_DestroyTexture) {
    if (!handle_) Fatal("cannot make a texture of {} by {}: {}", width, height, SDL_GetError());
    SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
}

void Texture::Write(const PixelRect& area, Bitmap bitmap) { waiting_.push_back({area, {}, std::move(bitmap)}); }

void Texture::Write(const PixelRect& area, std::function<Bitmap()> make) {
    waiting_.push_back({area, std::move(make), {}});
}

void Texture::Upload() {
    // A fight's first frame unpacks a whole land; made all at once, its texels would double the game's memory.
    for (auto first = waiting_.begin(); first != waiting_.end();) {
        auto last = first;
        for (int texels = 0; last != waiting_.end() && texels < kTexelsMadeTogether; ++last) {
            texels += last->area.width * last->area.height;
        }
        const std::span<Waiting> chunk(first, last);
        RunTogether(chunk.size(), [&](size_t i) {
            if (!chunk[i].made) chunk[i].made = chunk[i].make();
        });
        for (Waiting& write : chunk) {
            const SDL_Rect target{write.area.x, write.area.y, write.area.width, write.area.height};
            SDL_UpdateTexture(Handle(), &target, write.made->Surface()->pixels, write.made->Surface()->pitch);
            write.made.reset();
        }
        first = last;
    }
    waiting_.clear();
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

    const bool halve = CanHalve(picture) && shownScale <= halvedDensity * kHalvedIsSharp;
    const int width = halve ? (picture.width + 1) / 2 : picture.width;
    const int height = halve ? (picture.height + 1) / 2 : picture.height;
    const auto [page, area] = Claim(width + 2 * kPictureGutter, height + 2 * kPictureGutter);
    texelsUnpacked += picture.width * picture.height;

    // The map keeps its elements where they are, so the contour can be written while others are added.
    const auto [contour, untraced] = contours_.try_emplace(&picture);
    std::vector<Vec2>* const tracing = untraced ? &contour->second : nullptr;
    page->Write(area, [&picture, texels = std::string_view(TexelsOf(*picture.atlas)), halve, tracing] {
        return UnpackFor(picture, texels, halve, tracing);
    });
    return (regions_[&picture] = {{page, area.Expanded(-kPictureGutter)}, halve}).region;
}

std::span<const Vec2> TextureStore::ContourOf(const Picture& picture, float shownScale) {
    if (!contours_.contains(&picture)) Find(picture, shownScale);
    return contours_[&picture];
}

Bitmap TextureStore::UnpackFor(const Picture& picture, std::string_view texels, bool halve,
                               std::vector<Vec2>* contour) {
    Bitmap framed = Unpack(picture, texels);
    if (contour) *contour = TraceContour(framed, {kPictureGutter, kPictureGutter, picture.width, picture.height});
    return halve ? Halve(framed) : std::move(framed);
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
    pages_.back().texture->Write(*pages_.back().room.Claim(kWhiteBlock, kWhiteBlock), std::move(white));
}

void TextureStore::EmptyPages() {
    beforeEmptying_();
    // Writes still waiting read texels that may be let go of next, and one of them may be the white block.
    for (Page& page : pages_) page.texture->Upload();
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

#include "engine/render/texture_store.h"

#include <SDL_render.h>

#include <exception>
#include <ranges>

#include "engine/base/fatal.h"
#include "engine/render/atlas.h"
#include "engine/render/contour.h"
#include "engine/render/texels.h"

namespace ember {
namespace {

/// Holds a land, a fight and its result panel, in two parts each way. A later page is one part.
constexpr int kFirstPageWidth = 2 * TextureStore::kPartWidth, kFirstPageHeight = 2 * TextureStore::kPartHeight;
constexpr long kLargePictureTexels = 256 * 256;
constexpr int kWhiteBlock = 3;

/// What was drawn within this many frames is on screen.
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

/// The software renderer takes texels that lie red first in memory as they are, and reorders any others one by one on
/// the thread that hands them over: 6 ms for a page's map.
constexpr Uint32 kCardOrder = SDL_PIXELFORMAT_ABGR8888;

/// Unpacking a screenful of pictures takes tens of milliseconds on one thread.
constexpr unsigned kMakingThreads = 4;

}  // namespace

struct TexelMakers::Job {
    enum class State { Queued, Making, Made };

    int texels;
    std::function<Bitmap()> make;
    State state = State::Queued;
    std::optional<Bitmap> made;
    std::exception_ptr failure;
};

TexelMakers::TexelMakers() {
    const unsigned count = std::min(kMakingThreads, std::max(1u, std::thread::hardware_concurrency()));
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Make(); });
}

TexelMakers::~TexelMakers() {
    {
        const std::scoped_lock held(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    threads_.clear();
}

std::shared_ptr<TexelMakers::Job> TexelMakers::Start(int texels, std::function<Bitmap()> make) {
    auto job = std::make_shared<Job>(texels, std::move(make));
    {
        const std::scoped_lock held(lock_);
        queued_.push_back(job);
    }
    changed_.notify_one();
    return job;
}

void TexelMakers::Make() {
    std::unique_lock held(lock_);
    for (;;) {
        changed_.wait(held, [&] { return stopping_ || (!queued_.empty() && held_ < kMostHeld); });
        if (stopping_) return;
        const std::shared_ptr<Job> job = std::move(queued_.front());
        queued_.pop_front();
        Run(*job, held);
    }
}

void TexelMakers::Run(Job& job, std::unique_lock<std::mutex>& held) {
    job.state = Job::State::Making;
    held_ += job.texels;
    held.unlock();
    try {
        job.made = job.make();
    } catch (...) {
        job.failure = std::current_exception();
    }
    job.make = {};
    held.lock();
    job.state = Job::State::Made;
    changed_.notify_all();
}

Bitmap TexelMakers::Await(Job& job) {
    std::unique_lock held(lock_);
    if (job.state == Job::State::Queued) {
        // The threads may all be busy, or held back by texels that another texture has yet to write.
        std::erase_if(queued_, [&](const std::shared_ptr<Job>& queued) { return queued.get() == &job; });
        Run(job, held);
    }
    changed_.wait(held, [&] { return job.state == Job::State::Made; });
    if (job.failure) std::rethrow_exception(job.failure);
    Bitmap made = std::move(*job.made);
    job.made.reset();
    return made;
}

void TexelMakers::Release(Job& job) {
    {
        const std::scoped_lock held(lock_);
        held_ -= job.texels;
        job.texels = 0;
    }
    changed_.notify_all();
}

void TexelMakers::Drop(Job& job) {
    {
        std::unique_lock held(lock_);
        if (job.state == Job::State::Queued) {
            std::erase_if(queued_, [&](const std::shared_ptr<Job>& queued) { return queued.get() == &job; });
            return;
        }
        changed_.wait(held, [&] { return job.state == Job::State::Made; });
        job.made.reset();
    }
    Release(job);
}

Texture::Texture(SDL_Renderer* renderer, TexelMakers& makers, int width, int height, SDL_TextureAccess access)
    : size(width, height),
      makers_(makers),
      handle_(SDL_CreateTexture(renderer, kCardOrder, access, width, height), SDL_DestroyTexture) {
    if (!handle_) Fatal("cannot make a texture of {} by {}: {}", width, height, SDL_GetError());
    SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
}

Texture::~Texture() {
    for (Waiting& write : waiting_) {
        if (write.making) makers_.Drop(*write.making);
    }
}

void Texture::Write(const PixelRect& area, Bitmap bitmap) {
    SwapRedAndBlue(bitmap);
    waiting_.push_back({area, std::move(bitmap), {}, {}});
}

void Texture::Write(const PixelRect& area, std::shared_ptr<TexelMakers::Job> making, std::function<void()> written) {
    waiting_.push_back({area, {}, std::move(making), std::move(written)});
}

void Texture::Upload() {
    while (!waiting_.empty()) {
        Waiting& write = waiting_.front();
        if (write.making) {
            try {
                write.made = makers_.Await(*write.making);
            } catch (...) {
                makers_.Release(*write.making);
                waiting_.pop_front();
                throw;
            }
        }
        const SDL_Rect target{write.area.x, write.area.y, write.area.width, write.area.height};
        SDL_UpdateTexture(Handle(), &target, write.made->Surface()->pixels, write.made->Surface()->pitch);
        if (write.making) makers_.Release(*write.making);
        const std::function<void()> written = std::move(write.written);
        waiting_.pop_front();
        if (written) written();
    }
}

TextureStore::TextureStore(SDL_Renderer* renderer, std::function<void(const Region& room)> beforeEmptying)
    : renderer_(renderer), beforeEmptying_(std::move(beforeEmptying)) {
    OpenPage(kFirstPageWidth, kFirstPageHeight);
}

Region TextureStore::Find(const Picture& picture, float shownScale) {
    const float halvedDensity = HalvedDensity(picture);
    if (const auto placed = regions_.find(&picture); placed != regions_.end()) {
        placed->second.lastShown = frame_;
        if (!placed->second.halved || shownScale <= halvedDensity * kHalvedIsBlurred) return placed->second.region;
    }

    const bool wasHalved = halved_.contains(&picture);
    const bool halve =
        CanHalve(picture) && shownScale <= halvedDensity * (wasHalved ? kHalvedIsBlurred : kHalvedIsSharp);
    if (halve) {
        halved_.insert(&picture);
    } else {
        halved_.erase(&picture);
    }
    const int width = (halve ? (picture.width + 1) / 2 : picture.width) + 2 * kPictureGutter;
    const int height = (halve ? (picture.height + 1) / 2 : picture.height) + 2 * kPictureGutter;
    texelsUnpacked += picture.width * picture.height;

    // A picture is traced once, as it is first unpacked; until its texels are written it is drawn whole.
    std::shared_ptr<Outlines> traced;
    if (outlines_.try_emplace(&picture).second) traced = std::make_shared<Outlines>();
    // It is made before room is found for it, for finding room may wait for the writes already waiting: a popup's
    // second large picture would otherwise start only once its first was made.
    const std::shared_ptr<TexelMakers::Job> making =
        makers_.Start(width * height, [&picture, texels = TexelsOf(*picture.atlas), halve, traced] {
            return UnpackFor(picture, texels, halve, traced.get());
        });
    const auto [page, area] = [&] {
        try {
            return Place(width, height);
        } catch (...) {
            makers_.Drop(*making);
            throw;
        }
    }();
    page->Write(area, making, [this, &picture, traced] {
        if (traced) outlines_[&picture] = std::move(*traced);
    });
    return (regions_[&picture] = {{page, area.Expanded(-kPictureGutter)}, lastPlaced_, halve, frame_}).region;
}

const Outlines& TextureStore::OutlinesOf(const Picture& picture, float shownScale) {
    // Asked for every large picture in every frame: one look-up once it is known.
    if (const auto known = outlines_.find(&picture); known != outlines_.end()) return known->second;
    Find(picture, shownScale);
    return outlines_[&picture];
}

Bitmap TextureStore::UnpackFor(const Picture& picture, std::string_view texels, bool halve, Outlines* outlines) {
    Bitmap framed = Unpack(picture, texels, TexelOrder::RedFirst);
    if (outlines) {
        *outlines =
            TraceOutlines(framed, {kPictureGutter, kPictureGutter, picture.width, picture.height}, picture.Size());
    }
    return halve ? Halve(framed) : std::move(framed);
}

Region TextureStore::Claim(int width, int height) {
    const Region room = Place(width, height);
    rooms_.push_back({room, lastPlaced_, frame_});
    return room;
}

void TextureStore::Showed(const Region& room) {
    for (Room& claimed : rooms_) {
        if (claimed.region.texture == room.texture && claimed.region.area.x == room.area.x &&
            claimed.region.area.y == room.area.y) {
            claimed.lastShown = frame_;
        }
    }
}

Region TextureStore::Place(int width, int height) {
    if (width > kPartWidth || height > kPartHeight) Fatal("no page has room for {} by {} texels", width, height);
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (const auto area = parts_[i].room.Claim(width, height)) {
            lastPlaced_ = i;
            return {parts_[i].texture, *area};
        }
    }
    Part& emptied = PartToEmpty();
    lastPlaced_ = static_cast<size_t>(&emptied - parts_.data());
    return {emptied.texture, emptied.room.Claim(width, height).value()};
}

TextureStore::Part& TextureStore::PartToEmpty() {
    Part* const stalest = &*std::ranges::min_element(parts_, {}, &Part::lastDrawn);
    if (!OnScreen(*stalest)) {
        EmptyPart(*stalest);
        return *stalest;
    }
    // Texels drawn from each part in this frame, which are surely still on screen, and those drawn only in the one
    // before, which may be drawn again later in this frame or may be gone: all must be unpacked again if kept.
    struct Shown {
        long now = 0, before = 0;
        auto operator<=>(const Shown&) const = default;
    };
    std::vector<Shown> shown(parts_.size());
    std::vector<long> largestNow(parts_.size());
    // A claimed room holds many small things, lines of text say, each soon made again: it is large for no rule.
    const auto count = [&](const Region& region, size_t part, long lastShown, bool oneThing) {
        const long texels = region.area.width * region.area.height;
        if (lastShown == frame_) {
            shown[part].now += texels;
            if (oneThing) largestNow[part] = std::max(largestNow[part], texels);
        }
        if (lastShown == frame_ - 1) shown[part].before += texels;
    };
    for (const auto& [picture, placed] : regions_) count(placed.region, placed.part, placed.lastShown, true);
    for (const Room& room : rooms_) count(room.region, room.part, room.lastShown, false);
    // A part emptied in this frame again would only be filled again with what it held.
    Part* fewest = nullptr;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (parts_[i].lastEmptied != frame_ && (!fewest || shown[i] < shown[fewest - parts_.data()])) {
            fewest = &parts_[i];
        }
    }
    // Emptying the part would cut a large picture that this frame shows, a land's layer say, from the screen until it
    // is unpacked again: the screen has outgrown the pages. Icons are soon unpacked again, and not worth a page.
    if (!fewest || largestNow[fewest - parts_.data()] > kLargePictureTexels) {
        OpenPage(kPartWidth, kPartHeight);
        return parts_.back();
    }
    EmptyPart(*fewest);
    return *fewest;
}

Texture& TextureStore::DrawingRoom(int width, int height) {
    if (!drawingRoom_ || drawingRoom_->size.x < width || drawingRoom_->size.y < height) {
        drawingRoom_.reset();
        drawingRoom_ = std::make_unique<Texture>(renderer_, makers_, width, height, SDL_TEXTUREACCESS_TARGET);
    }
    return *drawingRoom_;
}

void TextureStore::Drew(const Region& region) {
    if (lastDrawn_ && lastDrawn_->texture == region.texture &&
        lastDrawn_->area.Contains(region.area.x, region.area.y)) {
        return;
    }
    for (Part& part : parts_) {
        if (part.texture == region.texture && part.area.Contains(region.area.x, region.area.y)) {
            part.lastDrawn = frame_;
            lastDrawn_ = &part;
        }
    }
}

bool TextureStore::OnScreen(const Part& part) const { return frame_ - part.lastDrawn < kThrashingFrames; }

void TextureStore::NextFrame() {
    ++frame_;
    lastDrawn_ = nullptr;
    // A screen that outgrew the pages, a popup say, would otherwise keep its page for as long as the game runs. The
    // latest page goes first: the parts before it keep their places.
    while (pages_.size() > 1) {
        Texture* const latest = pages_.back().get();
        const auto inLatest = [&](const Part& part) { return part.texture == latest; };
        if (std::ranges::any_of(parts_ | std::views::filter(inLatest),
                                [&](const Part& part) { return OnScreen(part); })) {
            break;
        }
        for (Part& part : parts_ | std::views::filter(inLatest)) EmptyPart(part);
        std::erase_if(parts_, inLatest);
        pages_.pop_back();
        lastPlaced_ = std::min(lastPlaced_, parts_.size() - 1);
    }
}

void TextureStore::StartOver(std::span<const Atlas* const> atlases) {
    EmptyPages();
    // Mapped again, even those still wanted: the pages of them that the last screens looked at would otherwise go on
    // counting against the game's memory, fight after fight, until every picture had been shown once.
    packed_.clear();
    for (const Atlas* atlas : atlases) TexelsOf(*atlas);
}

void TextureStore::OpenPage(int width, int height) {
    Texture& page = *pages_.emplace_back(std::make_unique<Texture>(renderer_, makers_, width, height));
    lastDrawn_ = nullptr;
    const size_t first = parts_.size();
    for (int y = 0; y < height; y += kPartHeight) {
        for (int x = 0; x < width; x += kPartWidth) {
            const PixelRect area{x, y, kPartWidth, kPartHeight};
            parts_.push_back({&page, area, FreeRects(area), frame_, frame_});
        }
    }
    Bitmap white(kWhiteBlock, kWhiteBlock);
    for (int y = 0; y < kWhiteBlock; ++y) std::ranges::fill(white.Row(y), 0xffffffff);
    page.Write(*parts_[first].room.Claim(kWhiteBlock, kWhiteBlock), std::move(white));
}

void TextureStore::EmptyPart(Part& part) {
    beforeEmptying_({part.texture, part.area});
    // Writes still waiting read texels that may be let go of next, trace contours that are kept, and one of them may be
    // the white block.
    part.texture->Upload();
    const size_t index = &part - parts_.data();
    std::erase_if(regions_, [&](const auto& placed) { return placed.second.part == index; });
    std::erase_if(rooms_, [&](const Room& room) { return room.part == index; });
    part.room.Clear();
    if (part.area.x == 0 && part.area.y == 0) part.room.Claim(kWhiteBlock, kWhiteBlock);
    part.lastDrawn = part.lastEmptied = frame_;
}

void TextureStore::EmptyPages() {
    for (Part& part : parts_) EmptyPart(part);
    const size_t firstPageParts = (kFirstPageWidth / kPartWidth) * (kFirstPageHeight / kPartHeight);
    parts_.erase(parts_.begin() + firstPageParts, parts_.end());
    pages_.erase(pages_.begin() + 1, pages_.end());
    lastDrawn_ = nullptr;
}

std::string_view TextureStore::TexelsOf(const Atlas& atlas) {
    if (const auto read = packed_.find(&atlas); read != packed_.end()) return read->second.Bytes();
    ++atlasLoads;
    return packed_.emplace(&atlas, MapTexels(atlas)).first->second.Bytes();
}

}  // namespace ember

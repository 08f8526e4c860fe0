#pragma once

#include <SDL_render.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/assets.h"
#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/contour.h"
#include "engine/render/free_rects.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ember {

struct Atlas;
struct Picture;

/// Makes pictures' texels on threads of their own from the moment they are asked for, so that they are ready, or
/// nearly, when their texture is next drawn with. What is being made or waits to be written holds at most about
/// `kMostHeld` texels: a fight's first frame unpacks a whole land, which made all at once would double the game's
/// memory.
class TexelMakers {
public:
    static constexpr int kMostHeld = 1 << 19;  // 2 MiB

    struct Job;

    TexelMakers();
    ~TexelMakers();
    TexelMakers(const TexelMakers&) = delete;
    TexelMakers& operator=(const TexelMakers&) = delete;

    /// `make` runs on another thread, or on this one if it is awaited first, must touch nothing shared, and returns
    /// `texels` texels, red first.
    std::shared_ptr<Job> Start(int texels, std::function<Bitmap()> make);
    /// Its texels, made on this thread if no other has started on them. Throws what making them threw.
    Bitmap Await(Job& job);
    /// Its texels are no longer held: written, or not wanted.
    void Release(Job& job);
    /// Not wanted: never started, or waited for and dropped.
    void Drop(Job& job);

private:
    void Make();
    void Run(Job& job, std::unique_lock<std::mutex>& held);

    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Job>> queued_;
    int held_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

/// Premultiplied pixels on the graphics card, which holds them red first.
///
/// Changing a texture that drawing already queued in this frame makes the driver finish that drawing first, a stall
/// for every picture that turns up in mid-frame. So writes wait until the texture is next drawn with, and go out
/// together before it, in the order they were asked for; those that must still be made are made meanwhile.
class Texture {
public:
    /// A texture drawn into is made with `SDL_TEXTUREACCESS_TARGET`, and is never written.
    Texture(SDL_Renderer* renderer, TexelMakers& makers, int width, int height,
            SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Texels in the game's order.
    void Write(const PixelRect& area, Bitmap bitmap);
    /// Texels red first, being made by the texture's makers; `written` runs here once they are on the card.
    void Write(const PixelRect& area, std::shared_ptr<TexelMakers::Job> making, std::function<void()> written = {});
    /// Sends the waiting writes; call it before drawing with the texture.
    void Upload();
    SDL_Texture* Handle() const { return handle_.get(); }

    const Vec2 size;

private:
    struct Waiting {
        PixelRect area;
        std::optional<Bitmap> made;
        std::shared_ptr<TexelMakers::Job> making;
        std::function<void()> written;
    };

    TexelMakers& makers_;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle_;
    std::deque<Waiting> waiting_;
};

/// Where something that can be drawn is kept.
struct Region {
    Texture* texture = nullptr;
    PixelRect area;
};

/// Keeps pictures on the graphics card, gathered into one large page so that all of them go out in one draw call. An
/// atlas stays packed, mapped from its file, and each picture is unpacked when it is first drawn.
///
/// A page is cut into parts that are emptied one at a time, since whatever an emptied part still shows must be
/// unpacked again at once. When all are full, the part drawn from longest ago goes, or else the one that shows the
/// fewest texels in this frame, and of those the fewest shown in the last. If that part shows a large picture, or every
/// part was emptied in this frame, one screen needs more, and a page is added; it goes again once nothing in it is on
/// screen.
///
/// The bake gives a picture twice the texels of its design size, for large screens and close-ups. Where it is shown
/// at no more than half of them, it is kept halved each way: a quarter of the room, and no shimmer from skipping
/// texels. Shown much larger later, it is unpacked again whole. Unpacked again after its part was emptied, it stays
/// halved unless it is shown that much larger: a popup's picture, first seen as the popup eases in, would otherwise
/// come back in four times its room.
class TextureStore {
public:
    /// Every page is white here, so plain shapes never force a change of texture.
    static constexpr PixelRect kWhiteTexel{1, 1, 1, 1};

    /// The largest room that `Claim` hands out.
    static constexpr int kPartWidth = 2048, kPartHeight = 1536;

    /// `beforeEmptying` must draw whatever still waits for regions inside the room it is given, and forget them.
    TextureStore(SDL_Renderer* renderer, std::function<void(const Region& room)> beforeEmptying);

    /// `shownScale` is the screen's pixels to one of the picture's design pixels where it is drawn now.
    Region Find(const Picture& picture, float shownScale);

    /// See `TraceOutlines`. None until the picture's texels are written.
    const Outlines& OutlinesOf(const Picture& picture, float shownScale);

    /// Room in a page, until the pages are next emptied.
    Region Claim(int width, int height);
    /// Says that what a room handed out by `Claim` holds is on screen in this frame.
    void Showed(const Region& room);

    Texture* FirstPage() { return pages_.front().get(); }

    /// A texture to draw into and then draw with, at least this large: the same one until a larger one is asked for.
    Texture& DrawingRoom(int width, int height);

    /// Empties the pages, and has these atlases in memory and no others.
    void StartOver(std::span<const Atlas* const> atlases);

    /// Keeps the part of the page that holds `region` from being emptied while it is on screen.
    void Drew(const Region& region);

    /// Also lets go of the pages added for a screen once nothing in them is on screen.
    void NextFrame();
    /// Each one a large texture on the card.
    size_t Pages() const { return pages_.size(); }

    int atlasLoads = 0;
    int texelsUnpacked = 0;

private:
    struct Part {
        Texture* texture;
        PixelRect area;
        FreeRects room;
        long lastDrawn, lastEmptied;
    };

    struct Placed {
        Region region;
        size_t part;
        bool halved = false;
        long lastShown;
    };

    /// Handed out by `Claim`.
    struct Room {
        Region region;
        size_t part;
        long lastShown;
    };

    Region Place(int width, int height);
    void OpenPage(int width, int height);
    Part& PartToEmpty();
    void EmptyPart(Part& part);
    void EmptyPages();
    bool OnScreen(const Part& part) const;
    std::string_view TexelsOf(const Atlas& atlas);
    /// Made on another thread: it reads only the picture and its atlas's texels, and writes only `outlines`.
    static Bitmap UnpackFor(const Picture& picture, std::string_view texels, bool halve, Outlines* outlines);

    SDL_Renderer* renderer_;
    std::function<void(const Region& room)> beforeEmptying_;
    // The pages go first, waiting for what is being made for them, which reads the packed texels.
    std::unordered_map<const Atlas*, MappedAsset> packed_;
    TexelMakers makers_;
    std::vector<std::unique_ptr<Texture>> pages_;
    std::vector<Part> parts_;
    std::unordered_map<const Picture*, Placed> regions_;
    std::unordered_map<const Picture*, Outlines> outlines_;
    /// Pictures last unpacked halved, whether or not they are still in a page.
    std::unordered_set<const Picture*> halved_;
    std::vector<Room> rooms_;
    std::unique_ptr<Texture> drawingRoom_;
    long frame_ = 0;
    size_t lastPlaced_ = 0;      // The part that `Place` took room from last.
    Part* lastDrawn_ = nullptr;  // The part that `Drew` marked last in this frame.
};

}  // namespace ember

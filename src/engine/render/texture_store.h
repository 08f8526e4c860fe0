#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/skyline.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace ember {

struct Atlas;
struct Picture;

/// Premultiplied pixels on the graphics card.
class Texture {
public:
    Texture(SDL_Renderer* renderer, int width, int height);

    void Write(const PixelRect& area, const Bitmap& bitmap);
    SDL_Texture* Handle() const { return handle_.get(); }

    const Vec2 size;

private:
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle_;
};

/// Where something that can be drawn is kept.
struct Region {
    Texture* texture = nullptr;
    PixelRect area;
};

/// Keeps atlases on the graphics card. Their pictures are gathered into a few shared pages, so that fighters, effects
/// and interface from many atlases go out in one draw call. An atlas of scenery, too big for that, keeps its own
/// sheets.
class TextureStore {
public:
    /// Every page is white here, so plain shapes never force a change of texture.
    static constexpr PixelRect kWhiteTexel{1, 1, 1, 1};

    explicit TextureStore(SDL_Renderer* renderer);

    /// Loads the picture's atlas if need be.
    Region Find(const Picture& picture);

    /// See `TraceContour`. Empty until the picture's atlas has been loaded.
    std::span<const Vec2> ContourOf(const Picture& picture) const;

    /// Room in a shared page, which is opened if the others are full.
    Region Claim(int width, int height);

    Texture* FirstPage() { return pages_.front().texture.get(); }
    bool IsPage(const Texture* texture) const;
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int AtlasLoads() const { return atlasLoads_; }

    /// Empties the shared pages and frees all but the first.
    void ClearPages();

    /// Scenery not yet used in a frame gives way to any that is loaded in it.
    void NextFrame();

private:
    struct Page {
        std::unique_ptr<Texture> texture;
        Skyline room;
    };
    struct Scenery {
        std::vector<std::unique_ptr<Texture>> sheets;
        bool used = true;
    };

    void OpenPage();
    void Load(const Atlas& atlas);
    void LoadScenery(const Atlas& atlas);
    Bitmap ReadSheet(const Atlas& atlas, size_t index);
    void Gather(const Atlas& atlas, size_t sheetIndex, const Bitmap& sheet);

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
    std::unordered_map<const Picture*, Region> regions_;
    std::unordered_map<const Atlas*, Scenery> scenery_;
    std::unordered_map<const Picture*, std::vector<Vec2>> contours_;
    int atlasLoads_ = 0;
};

}  // namespace ember

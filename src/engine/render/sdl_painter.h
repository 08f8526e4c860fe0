#pragma once

#include <functional>

#include "engine/render/batch.h"
#include "engine/render/frame_stats.h"
#include "engine/render/painter.h"
#include "engine/render/text_cache.h"
#include "engine/render/texture_store.h"

namespace ember {

/// The painter that puts pixels on an SDL renderer.
class SdlPainter : public Painter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);

    /// Has `draw` paint a screen of `designSize` into `viewport`, the part of the target that shows it.
    FrameStats DrawFrame(Vec2 designSize, const Rect& viewport, const std::function<void(Painter&)>& draw);

    void DrawTriangles(const Picture* picture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       const Paint& paint) override;
    void DrawPicture(const Picture& picture, const Affine& placement, const Paint& paint) override;
    void DrawText(std::string_view text, const TextStyle& style, const Affine& placement) override;
    /// Draws into a texture, and then that onto the frame: a few times a frame, for each costs four draw calls.
    void DrawAsOne(float alpha, const std::function<void(Painter&)>& draw) override;
    void Preload(std::span<const Atlas* const> atlases) override;
    float PixelsCovered() const override { return batch_.pixelsCovered; }

private:
    void LetGoOf(const Region& room);
    void Submit(const Region& region, const Affine& toPixels, std::span<const Vertex> vertices,
                std::span<const std::uint16_t> indices, const Paint& paint);
    void SubmitLine(const TextCache::Line& line, const Affine& toPixels, Color color);

    SDL_Renderer* renderer_;
    bool canDrawIntoRooms_;  // Into textures, as `DrawAsOne` does.
    TextureStore store_;
    Batch batch_;
    TextCache text_;
    Affine designToPixels_;
    Vec2 roomSize_{};    // The least size of the texture that `DrawAsOne` draws into.
    int roomsLeft_ = 0;  // In this frame.
    bool inRoom_ = false;
    std::vector<SDL_Vertex> converted_;
    std::vector<Vertex> contour_;
    std::vector<Rect> visible_;  // What the covered areas leave of the clip.
};

}  // namespace ember

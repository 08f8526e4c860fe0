#pragma once

#include <SDL_render.h>

#include <limits>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace ember {

class Texture;

/// Gathers triangles that share a texture into one draw call. Clipping is done here, on the processor, so that a
/// mask does not end the batch.
///
/// A software driver fills a frame on its own threads only once it is handed the frame whole, and until then they
/// wait while the frame is gathered. So each screen or so of area goes out as it is gathered, and the threads fill
/// it while the rest is.
class Batch {
public:
    explicit Batch(SDL_Renderer* renderer);

    /// Zeroes the counts. `screenArea` is the target's, in pixels.
    void StartFrame(float screenArea);

    /// Sends what has gathered if the texture or the blending changes.
    void Use(Texture* texture, bool opaque);
    Texture* CurrentTexture() const { return texture_; }

    /// Positions and `clip` are in the target's pixels; colours are premultiplied.
    void Add(std::span<const SDL_Vertex> vertices, std::span<const std::uint16_t> indices, const Rect& clip);

    void Flush();

    int drawCalls = 0;
    int triangles = 0;
    float pixelsCovered = 0;  ///< By the triangles added, as they are cut by their clip, whether sent yet or not.

private:
    void AddClipped(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const Rect& clip);
    /// Hands the driver all that was gathered if a screen's area was added since it was last handed some.
    void SendIfDue();

    SDL_Renderer* renderer_;
    Texture* texture_ = nullptr;
    bool opaque_ = false;
    void (*flushDriver_)() = nullptr;
    float sendEvery_ = std::numeric_limits<float>::infinity(), sentAt_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace ember

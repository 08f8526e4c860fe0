#pragma once

#include <SDL_render.h>

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace ember {

class Texture;

/// Gathers triangles that share a texture into one draw call. Clipping is done here, on the processor, so that a
/// mask does not end the batch.
class Batch {
public:
    explicit Batch(SDL_Renderer* renderer) : renderer_(renderer) {}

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

    SDL_Renderer* renderer_;
    Texture* texture_ = nullptr;
    bool opaque_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace ember

/*
 * Collects triangles in two growing arrays and draws them with one SDL call when the texture or
 * blending changes, when enough area has gathered, or when Flush is called. Use has to come before
 * Add, since Flush draws with the texture and blending set last. Add copies shapes that lie wholly
 * inside the clip and passes the others triangle by triangle through Polygon, which cuts them at
 * the four sides. StartFrame resets the counters on which the early sending depends.
 */
#include "engine/render/batch.h"

#include <SDL_video.h>

#include <array>
#include <cmath>

#include "engine/render/texture_store.h"

namespace ember {
namespace {

Vec2 PositionOf(const SDL_Vertex& vertex) { return {vertex.position.x, vertex.position.y}; }

float AreaOf(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::abs(Affine{PositionOf(b) - PositionOf(a), PositionOf(c) - PositionOf(a)}.Determinant()) / 2;
}

SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    const auto point = [t](SDL_FPoint p, SDL_FPoint q) { return SDL_FPoint{Lerp(p.x, q.x, t), Lerp(p.y, q.y, t)}; };
    const auto channel = [t](float p, float q) { return static_cast<Uint8>(std::lround(Lerp(p, q, t))); };
    return {point(a.position, b.position),
            {channel(a.color.r, b.color.r), channel(a.color.g, b.color.g), channel(a.color.b, b.color.b),
             channel(a.color.a, b.color.a)},
            point(a.tex_coord, b.tex_coord)};
}

/// What is left of a triangle as the sides of a rectangle cut it.
struct Polygon {
    // A cut adds at most one corner to a convex shape, so four cuts make at most seven of a
    // triangle's three.
    std::array<SDL_Vertex, 12> corners;
    int count = 0;

    /// Keeps the part whose coordinate on `axis` lies on the `side` (1 or -1) of `edge`.
    Polygon Cut(int axis, float edge, float side) const {
        Polygon kept;
        for (int i = 0; i < count; ++i) {
            const SDL_Vertex &from = corners[i], &to = corners[(i + 1) % count];
            const float fromDepth = (PositionOf(from)[axis] - edge) * side;
            const float toDepth = (PositionOf(to)[axis] - edge) * side;
            // A corner right on the edge is kept here, and the strict tests below then add no
            // second one there.
            if (fromDepth >= 0) kept.corners[kept.count++] = from;
            // Always measured from the inside, so that two triangles cut their shared side at the very same point.
            if (fromDepth > 0 && toDepth < 0) {
                kept.corners[kept.count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
            } else if (fromDepth < 0 && toDepth > 0) {
                // With the edge at 10 and side 1, going from 8 to 18 gives depths of -2 and 8, so
                // the cut lies 8 / 10 of the way back from 18, at 10.
                kept.corners[kept.count++] = Between(to, from, toDepth / (toDepth - fromDepth));
            }
        }
        return kept;
    }
};

// A premultiplied colour already holds its share of alpha, so it is added as it is, and only what
// lies beneath is scaled by 1 - alpha.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

// The renderers that the game takes are all OpenGL, and their context is current whenever the renderer draws.
Batch::Batch(SDL_Renderer* renderer)
    : renderer_(renderer), flushDriver_(reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"))) {}

void Batch::StartFrame(float screenArea) {
    drawCalls = triangles = 0;
    pixelsCovered = sentAt_ = 0;
    sendEvery_ = screenArea;
}

void Batch::Use(Texture* texture, bool opaque) {
    // Sent before the fields change, as what has gathered belongs to the old texture and blending.
    if (texture != texture_ || opaque != opaque_) Flush();
    texture_ = texture;
    opaque_ = opaque;
}

void Batch::Add(std::span<const SDL_Vertex> vertices, std::span<const std::uint16_t> indices, const Rect& clip) {
    if (std::ranges::all_of(vertices, [&](const SDL_Vertex& vertex) { return clip.Contains(PositionOf(vertex)); })) {
        const int first = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
        for (const int index : indices) indices_.push_back(first + index);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            pixelsCovered += AreaOf(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
        }
    } else {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            AddClipped(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], clip);
        }
    }
    SendIfDue();
}

void Batch::AddClipped(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const Rect& clip) {
    Polygon polygon{{a, b, c}, 3};
    for (const int axis : {0, 1}) polygon = polygon.Cut(axis, clip.min[axis], 1).Cut(axis, clip.max[axis], -1);

    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), polygon.corners.begin(), polygon.corners.begin() + polygon.count);
    // A convex polygon splits into a fan about its first corner: five corners give 0 1 2, 0 2 3
    // and 0 3 4, and fewer than three give nothing.
    for (int last = 2; last < polygon.count; ++last) {
        indices_.insert(indices_.end(), {first, first + last - 1, first + last});
        pixelsCovered += AreaOf(polygon.corners[0], polygon.corners[last - 1], polygon.corners[last]);
    }
}

void Batch::SendIfDue() {
    if (pixelsCovered - sentAt_ < sendEvery_ || !flushDriver_) return;
    sentAt_ = pixelsCovered;
    Flush();
    // SDL may hold back the draw that Flush gave it; this passes it on to OpenGL, and only then
    // can glFlush hand it to the driver.
    SDL_RenderFlush(renderer_);
    flushDriver_();
}

void Batch::Flush() {
    // Also keeps the first Use from reaching a texture that is still null.
    if (!indices_.empty()) {
        texture_->Upload();
        SDL_SetTextureBlendMode(texture_->Handle(), opaque_ ? SDL_BLENDMODE_NONE : PremultipliedBlend());
        SDL_RenderGeometry(renderer_, texture_->Handle(), vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++drawCalls;
    }
    triangles += static_cast<int>(indices_.size() / 3);
    vertices_.clear();
    indices_.clear();
}

}  // namespace ember

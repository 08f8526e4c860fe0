#include "engine/render/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/atlas.h"

namespace ember {
namespace {

constexpr std::string_view kNumberCharacters = "0123456789+-.,:/% ";

/// `DrawAsOne` draws into a texture this many times a frame at most. The texture's size, in heights of the frame, holds
/// the widest boss of a fight; a larger figure has it grow.
constexpr int kRoomsAFrame = 4;
constexpr Vec2 kRoomSize{0.9f, 0.6f};

/// Text that is being scaled is set at a few sizes only, this many to each doubling.
constexpr float kSizeStepsPerOctave = 2;

/// In design pixels. A smaller picture is cheaper to fill whole than to cut into more triangles.
constexpr float kContourArea = 64 * 64;

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); }

/// Adding light is covering with no alpha: the colour goes on top and nothing behind it is dimmed.
SDL_Color Premultiplied(Color color, float additive) {
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha * (1 - additive))};
}

float ScaleOf(const Affine& transform) { return std::max(Length(transform.x), Length(transform.y)); }

/// Whether all of `vertices` lie between a sliced picture's borders along `axis`, where it stretches and is plain.
bool AllInStretchingBand(const Picture& picture, std::span<const Vertex> vertices, int axis) {
    const Slice& slice = picture.slice;
    const float low = (axis == 0 ? slice.left : slice.bottom) / picture.Size()[axis];
    const float high = 1 - (axis == 0 ? slice.right : slice.top) / picture.Size()[axis];
    constexpr float kEdge = 1e-4f;
    return std::ranges::all_of(vertices, [&](const Vertex& vertex) {
        return vertex.uv[axis] >= low - kEdge && vertex.uv[axis] <= high + kEdge;
    });
}

/// Screen pixels to one of the picture's design pixels, as the first triangle with an area shows it. Triangles that
/// all fold their picture flat say nothing, and are taken to need every texel. A sliced picture's edges and middle are
/// stretched where they are plain, so the way they stretch does not count: its corners say how many texels it needs.
float ShownScale(const Picture& picture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                 const Affine& toPixels) {
    constexpr float kFlat = 1e-6f;
    constexpr float kNeedsEveryTexel = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Affine inPicture{(b.uv - a.uv) * picture.Size(), (c.uv - a.uv) * picture.Size()};
        if (std::abs(inPicture.Determinant()) < kFlat) continue;
        const Affine onScreen{toPixels.Vector(b.position - a.position), toPixels.Vector(c.position - a.position)};
        const Affine shown = onScreen * inPicture.Inverse();
        if (!picture.IsSliced()) return ScaleOf(shown);
        float scale = 0;
        for (const int axis : {0, 1}) {
            if (!AllInStretchingBand(picture, vertices, axis))
                scale = std::max(scale, Length(axis ? shown.y : shown.x));
        }
        return scale;
    }
    return kNeedsEveryTexel;
}

/// Text stretched by no more than this share of a step keeps the step's lines: a popup that overshoots its size by
/// 1.4% as it eases in would set all its text again for a few frames.
float RoundUpToStep(float scale) {
    constexpr float kTolerance = 0.05f;
    return std::exp2(std::ceil(std::log2(scale) * kSizeStepsPerOctave - kTolerance) / kSizeStepsPerOctave);
}

/// Leaves in `parts` what they held outside `hole`: of each part that it overlaps, the bands above and below it and
/// the two beside it.
void CutOut(std::vector<Rect>& parts, const Rect& hole) {
    const size_t count = parts.size();
    for (size_t i = 0; i < count; ++i) {
        const Rect part = parts[i];
        if (part.Intersection(hole).Empty()) continue;
        const Rect bands[] = {{part.min, {part.max.x, hole.min.y}},
                              {{part.min.x, hole.max.y}, part.max},
                              {{part.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                              {{hole.max.x, hole.min.y}, {part.max.x, hole.max.y}}};
        parts[i] = {};
        for (const Rect& band : bands) {
            if (const Rect kept = band.Intersection(part); !kept.Empty()) parts.push_back(kept);
        }
    }
    std::erase_if(parts, [](const Rect& part) { return part.Empty(); });
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer)
    : renderer_(renderer),
      canDrawIntoRooms_(SDL_RenderTargetSupported(renderer)),
      store_(renderer, [this](const Region& room) { LetGoOf(room); }),
      batch_(renderer),
      text_(store_, [this] { batch_.Flush(); }) {}

FrameStats SdlPainter::DrawFrame(Vec2 designSize, const Rect& viewport, const std::function<void(Painter&)>& draw) {
    const Vec2 scale = viewport.Size() / designSize;
    designToPixels_ = Affine::From(viewport.Center(), 0, {scale.x, -scale.y});
    state_ = {.unit = kPixelsPerUnit, .clip = Rect::Centered({0, 0}, designSize)};
    batch_.StartFrame(viewport.Size().x * viewport.Size().y);
    roomSize_ = glm::ceil(kRoomSize * viewport.Size().y);
    roomsLeft_ = canDrawIntoRooms_ ? kRoomsAFrame : 0;
    store_.atlasLoads = store_.texelsUnpacked = text_.linesSet = 0;

    draw(*this);

    batch_.Flush();
    batch_.Use(nullptr, false);
    store_.NextFrame();
    text_.NextFrame();
    return {batch_.drawCalls,  batch_.triangles,      batch_.pixelsCovered / (viewport.Size().x * viewport.Size().y),
            store_.atlasLoads, store_.texelsUnpacked, text_.linesSet};
}

void SdlPainter::DrawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices, const Paint& paint) {
    if (indices.empty() || paint.tint.a <= 0) return;
    Rect bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    if (!Shows(bounds)) return;

    const Affine toPixels = designToPixels_ * state_.view;
    Texture* const page = batch_.CurrentTexture() ? batch_.CurrentTexture() : store_.FirstPage();
    const Region region = picture ? store_.Find(*picture, ShownScale(*picture, vertices, indices, toPixels))
                                  : Region{page, TextureStore::kWhiteTexel};
    Submit(region, toPixels, vertices, indices, paint);
}

void SdlPainter::DrawPicture(const Picture& picture, const Affine& placement, const Paint& paint) {
    const Vec2 size = picture.Size();
    const bool large = std::abs((state_.view * placement).Determinant()) * size.x * size.y > kContourArea;
    const Affine shown = designToPixels_ * state_.view * placement;
    static const Contour kNone;
    const Contour& contour = large && Shows(BoundsOf(picture.bounds, placement))
                                 ? store_.OutlinesOf(picture, ScaleOf(shown)).Cheapest(std::abs(shown.Determinant()))
                                 : kNone;
    if (contour.Empty()) return Painter::DrawPicture(picture, placement, paint);

    contour_.clear();
    for (const Vec2 uv : contour.corners) contour_.push_back({placement.Point(picture.bounds.min + size * uv), uv});
    DrawTriangles(&picture, contour_, contour.indices, paint);
}

void SdlPainter::DrawText(std::string_view text, const TextStyle& style, const Affine& placement) {
    const float width = MeasureText(text, style);
    const float start = LineStart(style.align, width);
    if (width <= 0 || style.color.a <= 0 || !Shows(BoundsOf(LineExtent(width, style), placement))) return;

    const Affine toDesign = state_.view * placement;
    const float wanted = style.size * designToPixels_.x.x * RoundUpToStep(ScaleOf(toDesign));
    if (!(wanted >= 1)) return;
    const float largest = std::clamp<float>(TextCache::kMaxWidth * style.size / width, 1, TextCache::kMaxSize);
    const float size = std::round(std::min(wanted, largest));
    const float density = size / style.size;

    // Letters that can fall on whole pixels are put there, which keeps them sharp, unless that would move the end of
    // the line by a pixel or more: the next run of a line starts where this one is meant to end.
    Affine toPixels = designToPixels_ * toDesign * Affine::From({start, 0}, 0, Vec2(1 / density));
    const float extent = std::max(size, width * density);
    const bool sharp = (Distance(toPixels.x, {1, 0}) + Distance(toPixels.y, {0, -1})) * extent < 1.01f;
    if (sharp) toPixels = Affine::From(glm::round(toPixels.origin), 0, {1, -1});

    // Numbers change all the time, so they are put together from single characters instead of filling the cache.
    const size_t pieceLength = text.find_first_not_of(kNumberCharacters) == std::string_view::npos ? 1 : text.size();
    const auto drawPieces = [&](int outline, Color color) {
        float x = 0;
        for (size_t at = 0; at < text.size(); at += pieceLength) {
            const std::string_view piece = text.substr(at, pieceLength);
            SubmitLine(text_.Find(piece, style.font, static_cast<int>(size), outline),
                       toPixels * Affine::From({std::round(x), 0}), color);
            x += MeasureText(piece, style) * density;
        }
    };
    if (style.outline > 0) {
        drawPieces(std::max(1, static_cast<int>(std::round(style.outline * density))),
                   style.outlineColor.Faded(style.color.a * style.color.a));
    }
    drawPieces(0, style.color);
}

void SdlPainter::DrawAsOne(float alpha, const std::function<void(Painter&)>& draw) {
    // What is drawn as one inside another is already part of a picture drawn as one.
    if (alpha * state_.alpha >= 1 || roomsLeft_ == 0 || inRoom_) return Painter::DrawAsOne(alpha, draw);
    if (FadedOut() || alpha <= 0) return;
    MeasuringPainter measuring(state_.view, state_.unit);
    draw(measuring);
    if (measuring.bounds.Empty()) return;
    const Rect shown =
        BoundsOf(measuring.bounds, designToPixels_).Intersection(BoundsOf(*state_.clip, designToPixels_));
    if (shown.Empty()) return;
    const Vec2 corner = glm::floor(shown.min), size = glm::ceil(shown.max) - corner;
    --roomsLeft_;

    const Vec2 roomSize = glm::max(roomSize_, size);
    Texture& room = store_.DrawingRoom(static_cast<int>(roomSize.x), static_cast<int>(roomSize.y));
    const Region drawn{&room, {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}};
    batch_.Flush();
    {
        // Back to the frame, however `draw` ends.
        struct Return {
            SdlPainter& painter;
            SDL_Texture* frame;
            Affine toFrame;
            ~Return() {
                SDL_SetRenderTarget(painter.renderer_, frame);
                painter.designToPixels_ = toFrame;
                painter.inRoom_ = false;
            }
        } const back{*this, SDL_GetRenderTarget(renderer_), designToPixels_};
        inRoom_ = true;
        const Scope scope(*this);
        SDL_SetRenderTarget(renderer_, room.Handle());
        const SDL_Rect cleared{0, 0, drawn.area.width, drawn.area.height};
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer_, &cleared);
        ++batch_.drawCalls;
        batch_.pixelsCovered += size.x * size.y;
        designToPixels_ = Affine::From(-corner) * designToPixels_;
        state_.alpha = 1;
        draw(*this);
        batch_.Flush();
    }

    const Rect area = BoundsOf({corner, corner + size}, designToPixels_.Inverse());
    Submit(drawn, designToPixels_, QuadCorners(area, kWholePicture, {}), kQuadIndices, {kWhite.Faded(alpha)});
    // Plain shapes take the white texel of the texture in use, which this one lacks.
    batch_.Flush();
    batch_.Use(nullptr, false);
}

void SdlPainter::Preload(std::span<const Atlas* const> atlases) {
    store_.StartOver(atlases);
    // The last screen's pictures and atlases were just let go of, behind a loading screen: the allocator would
    // otherwise keep their pages for itself, some 5 MiB of them.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

void SdlPainter::LetGoOf(const Region& room) {
    batch_.Flush();
    batch_.Use(nullptr, false);
    text_.Forget(room);
}

void SdlPainter::Submit(const Region& region, const Affine& toPixels, std::span<const Vertex> vertices,
                        std::span<const std::uint16_t> indices, const Paint& paint) {
    const PixelRect& area = region.area;
    const Vec2 uvOrigin = Vec2(area.x, area.y + area.height) / region.texture->size;
    const Vec2 uvScale = Vec2(area.width, -area.height) / region.texture->size;
    const Color tint = paint.tint.Faded(state_.alpha);

    converted_.clear();
    bool changesAPixel = false;
    for (const Vertex& vertex : vertices) {
        const Vec2 position = toPixels.Point(vertex.position);
        // SDL refuses the whole batch if one coordinate strays outside the texture.
        const Vec2 uv = glm::clamp(uvOrigin + vertex.uv * uvScale, 0.f, 1.f);
        const SDL_Color color = Premultiplied(vertex.color * tint, paint.additive);
        changesAPixel = changesAPixel || color.r || color.g || color.b || color.a;
        converted_.push_back({{position.x, position.y}, color, {uv.x, uv.y}});
    }
    // Blended with no colour at any corner, it would leave every pixel as it was: the last frames of a fade.
    const bool opaque = paint.opaque && tint.a >= 1;
    if (!changesAPixel && !opaque) return;
    batch_.Use(region.texture, opaque);
    store_.Drew(region);
    const Rect clip = BoundsOf(*state_.clip, designToPixels_);
    if (covered_.empty()) return batch_.Add(converted_, indices, clip);

    Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const SDL_Vertex& vertex : converted_) {
        const Vec2 position{vertex.position.x, vertex.position.y};
        drawn = {glm::min(drawn.min, position), glm::max(drawn.max, position)};
    }
    const Rect shown = clip.Intersection(drawn);
    if (shown.Empty()) return;
    visible_.assign({shown});
    for (const Rect& area : covered_) CutOut(visible_, BoundsOf(area, designToPixels_));
    for (const Rect& part : visible_) batch_.Add(converted_, indices, part);
}

void SdlPainter::SubmitLine(const TextCache::Line& line, const Affine& toPixels, Color color) {
    Submit(line.region, toPixels, QuadCorners(line.bounds, kWholePicture, {}), kQuadIndices, {color});
}

}  // namespace ember

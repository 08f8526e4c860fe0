/*
 * Turns pictures, quads, strips and fans into indexed triangles for `DrawTriangles`, which each
 * painter supplies. The view, alpha and clip in `state_` apply to all that follows. Clip and
 * covered areas are kept in design pixels of the screen, so they stay valid when the space
 * changes. `MeasuringPainter` takes the same calls but only grows a rectangle.
 */
#include "engine/render/painter.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/render/atlas.h"

namespace ember {

std::array<Vertex, 4> QuadCorners(const Rect& area, const Rect& uv, const Affine& placement) {
    return {{{placement.Point(area.min), uv.min},
             {placement.Point({area.max.x, area.min.y}), {uv.max.x, uv.min.y}},
             {placement.Point(area.max), uv.max},
             {placement.Point({area.min.x, area.max.y}), {uv.min.x, uv.max.y}}}};
}

Rect BoundsOf(const Rect& area, const Affine& transform) {
    const Vec2 size = area.Size();
    // Each side sums what both mapped edges span along that axis, as absolute values so that
    // mirroring cannot shrink it. A unit square turned by 45 degrees gives about 1.41 by 1.41.
    return Rect::Centered(transform.Point(area.Center()),
                          glm::abs(transform.x * size.x) + glm::abs(transform.y * size.y));
}

void Painter::DrawPicture(const Picture& picture, const Affine& placement, const Paint& paint) {
    DrawTriangles(&picture, QuadCorners(picture.bounds, kWholePicture, placement), kQuadIndices, paint);
}

void Painter::DrawQuad(const Picture* picture, const Rect& area, const Rect& uv, const Affine& placement,
                       const Paint& paint) {
    // A whole picture is a picture stretched to the area, which a painter may draw by its outline.
    const Vec2 size = picture ? picture->Size() : Vec2{};
    if (uv == kWholePicture && size.x > 0 && size.y > 0) {
        // The shift puts the picture's lower left corner on `area.min`, wherever its pivot is:
        // bounds from (-50, 0) to (50, 200) over an area of 200 by 100 stretch by (2, 0.5) and
        // move by `area.min` + (100, 0).
        const Vec2 stretch = area.Size() / size;
        return DrawPicture(*picture, placement * Affine::From(area.min - picture->bounds.min * stretch, 0, stretch),
                           paint);
    }
    DrawTriangles(picture, QuadCorners(area, uv, placement), kQuadIndices, paint);
}

void Painter::FillRect(const Rect& area, Color color, const Affine& placement) {
    DrawQuad(nullptr, area, kWholePicture, placement, {color});
}

void Painter::DrawStrip(const Picture* picture, std::span<const Vertex> vertices, const Paint& paint) {
    indices_.clear();
    // Four vertices give 0 1 2 and 1 2 3. Indices are 16 bits wide, so a strip must keep within
    // 65536 vertices.
    for (size_t last = 2; last < vertices.size(); ++last) {
        for (const size_t index : {last - 2, last - 1, last}) indices_.push_back(static_cast<std::uint16_t>(index));
    }
    DrawTriangles(picture, vertices, indices_, paint);
}

void Painter::DrawFan(const Picture* picture, std::span<const Vertex> vertices, const Paint& paint) {
    indices_.clear();
    for (size_t last = 2; last < vertices.size(); ++last) {
        for (const size_t index : {size_t{0}, last - 1, last}) indices_.push_back(static_cast<std::uint16_t>(index));
    }
    DrawTriangles(picture, vertices, indices_, paint);
}

void Painter::DrawAsOne(float alpha, const std::function<void(Painter&)>& draw) {
    // Each part is faded on its own here, so overlapping parts show through one another.
    const Scope scope(*this);
    Fade(alpha);
    draw(*this);
}

void Painter::SetSpace(const Affine& view, float unit) {
    state_.view = view;
    state_.unit = unit;
}

void Painter::Clip(const Rect& area) {
    // A turned area clips to its upright bounds. Nested clips only narrow; the wider one returns
    // when a `Scope` ends.
    const Rect onScreen = BoundsOf(area, state_.view);
    state_.clip = state_.clip ? state_.clip->Intersection(onScreen) : onScreen;
}

Rect Painter::VisibleArea() const {
    return BoundsOf(state_.clip.value_or(Rect::Centered({0, 0}, {kDesignWidth, kDesignHeight})), state_.view.Inverse());
}

bool Painter::Shows(const Rect& area) const {
    if (state_.alpha <= 0) return false;
    const Rect onScreen = BoundsOf(area, state_.view);
    if (state_.clip && (state_.clip->Empty() || !state_.clip->Overlaps(onScreen))) return false;
    // What the clip lets through is wholly under something opaque that comes later: not even its pictures need
    // unpacking. A land's sky reaches past the screen's edges, and a screen-wide cover still hides it.
    const Rect visible = state_.clip ? state_.clip->Intersection(onScreen) : onScreen;
    // One cover must hold the whole visible part. Two that hide it only together do not count,
    // which costs a needless draw but loses nothing.
    const auto hides = [&](const Rect& cover) { return cover.Contains(visible.min) && cover.Contains(visible.max); };
    return std::ranges::none_of(covered_, hides);
}

void MeasuringPainter::DrawTriangles(const Picture*, std::span<const Vertex> vertices, std::span<const std::uint16_t>,
                                     const Paint&) {
    // Clip, alpha and covers are ignored, so the bounds may reach past what can be seen.
    for (const Vertex& vertex : vertices) {
        const Vec2 point = state_.view.Point(vertex.position);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
}

void MeasuringPainter::DrawText(std::string_view text, const TextStyle& style, const Affine& placement) {
    const Rect shown = BoundsOf(LineExtent(MeasureText(text, style), style), state_.view * placement);
    bounds = {glm::min(bounds.min, shown.min), glm::max(bounds.max, shown.max)};
}

}  // namespace ember

/*
 * Draws a rig held at one moment, either whole or cropped to a disc or square. `Show` builds a new
 * figure and poses it; until then drawing does nothing and choosing a skin is fatal. For a
 * portrait, the frame's corners are worked out first, then the backdrop is filled, and the figure
 * is drawn through a painter that clips its triangles to the frame before passing them on.
 */
#include "engine/anim/still.h"

#include "engine/anim/figure.h"
#include "engine/anim/figure_painter.h"
#include "engine/anim/rig.h"
#include "engine/base/fatal.h"
#include "engine/render/painter.h"

namespace ember {
namespace {

constexpr int kDiscSides = 40;

/// Passes on only what lies inside a convex frame, whose corners run anticlockwise.
class FramedPainter final : public Painter {
public:
    // Neither the target nor the corners are copied, so both must outlive this painter.
    FramedPainter(Painter& target, std::span<const Vertex> frame) : target_(target), frame_(frame) {}

    void DrawTriangles(const Picture* picture, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                       const Paint& paint) override {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            shape_ = {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
            // Each side cuts what the side before it left. A triangle cut by straight lines stays
            // convex, which is what lets the remainder go out as a fan.
            for (size_t side = 0; side < frame_.size() && !shape_.empty(); ++side) {
                Cut(frame_[side].position, frame_[(side + 1) % frame_.size()].position);
            }
            if (shape_.size() >= 3) target_.DrawFan(picture, shape_, paint);
        }
    }

    // Text is dropped whole, since only triangles can be cut here.
    void DrawText(std::string_view, const TextStyle&, const Affine&) override {}

private:
    /// Keeps what is to the left of the line.
    void Cut(Vec2 from, Vec2 to) {
        // Positive on the inner side. The value is the distance from the line times the side's
        // length, and that length cancels out in `t` below.
        const auto depth = [&](const Vertex& v) { return glm::dot(v.position - from, Perpendicular(to - from)); };
        // A shape wholly inside needs no rebuilding.
        if (std::ranges::all_of(shape_, [&](const Vertex& v) { return depth(v) >= 0; })) return;
        kept_.clear();
        for (size_t i = 0; i < shape_.size(); ++i) {
            const Vertex &a = shape_[i], &b = shape_[(i + 1) % shape_.size()];
            if (depth(a) >= 0) kept_.push_back(a);
            // Only an edge that crosses the line gains a vertex. With depths of 3 and -1, `t` is 3
            // / 4, so the new one lies three quarters of the way from `a` to `b`. The depths lie
            // on different sides, so the divisor is not 0.
            if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
            const float t = depth(a) / (depth(a) - depth(b));
            kept_.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
        }
        shape_.swap(kept_);
    }

    // Kept between frames, so that drawing does not allocate.
    static inline std::vector<Vertex> shape_, kept_;

    Painter& target_;
    std::span<const Vertex> frame_;
};

/// Fills the frame, and fades out just beyond it so that its edge is smooth.
void DrawBackdrop(Painter& painter, std::span<const Vertex> frame, Vec2 center, Color color) {
    painter.DrawFan(nullptr, frame, {color});
    std::array<Vertex, 2 * kDiscSides + 2> fringe;
    const float pixel = painter.Unit() / kPixelsPerUnit;
    // Goes one past the last corner to close the ring on the first. A square gives 5 pairs, and a
    // disc of 40 sides gives 41, the 82 vertices that the array holds.
    for (size_t i = 0; i <= frame.size(); ++i) {
        const Vec2 corner = frame[i % frame.size()].position;
        fringe[2 * i] = {corner};
        fringe[2 * i + 1] = {corner + Normalized(corner - center) * pixel, {}, kClear};
    }
    painter.DrawStrip(nullptr, std::span(fringe).first(2 * frame.size() + 2), {color});
}

}  // namespace

Still::Still() = default;
Still::Still(std::string_view rig, std::string_view animation, float time) { Show(rig, animation, time); }
Still::~Still() = default;

void Still::Show(std::string_view rigName, std::string_view animation, float time) {
    const Rig& rig = Rig::Get(rigName);
    figure_ = std::make_unique<Figure>(rig);
    // An empty name skips the lookup, and the new figure keeps the pose it was built with.
    if (!animation.empty()) figure_->Hold(rig.GetAnimation(animation), time);
}

void Still::SetSkin(std::string_view name) {
    if (!figure_) Fatal("the still of \"{}\" has no rig yet", object.name);
    figure_->SetSkin(figure_->GetRig().GetSkin(name));
}

void Still::Draw(Painter& painter) const {
    if (!figure_) return;
    const Affine placement = PixelPlacement(painter) * Affine::From({0, 0}, 0, Vec2(figure_->GetRig().scale));
    DrawFigure(painter, *figure_, placement, {.tint = color, .shadow = shadow});
}

void Portrait::Draw(Painter& painter) const {
    if (!figure_) return;
    // `DrawPortrait` works with a frame of radius 1, so the scale here is what gives it its size.
    const Affine placement = PixelPlacement(painter) * Affine::From({0, 0}, 0, Vec2(radius));
    DrawPortrait(painter, *figure_, placement, round, backdrop, color);
}

void DrawPortrait(Painter& painter, const Figure& figure, const Affine& placement, bool round, Color backdrop,
                  Color tint) {
    std::array<Vertex, kDiscSides> corners;
    const int sides = round ? kDiscSides : 4;
    // A mirrored placement has a negative determinant and would reverse the corners' order, making
    // the clipper keep the wrong side. Stepping the other way round keeps them anticlockwise once
    // placed.
    const float turn = 360.f / sides * Sign(placement.Determinant());
    for (int i = 0; i < sides; ++i) {
        // Starting at 45 degrees sets a square's sides parallel to the axes. The root of 2 takes
        // its first corner from about (0.71, 0.71) to (1, 1), so the square reaches as far along
        // each axis as the disc.
        corners[i].position = placement.Point(Direction(45 + turn * i) * (round ? 1 : std::sqrt(2.f)));
    }
    const auto frame = std::span(corners).first(sides);
    if (backdrop.a > 0) DrawBackdrop(painter, frame, placement.origin, backdrop * tint);

    const BoxShape& face = figure.GetRig().portrait;
    // With a bone, the centre is an offset from that bone's posed origin, so the crop follows its
    // position but not its turn. A negative index means that there is no bone.
    const Vec2 center = face.center + (face.bone < 0 ? Vec2{0, 0} : figure.Bones()[face.bone].origin);
    // Brings the centre to the origin, then shrinks the face's radius to 1. With a radius of 50, a
    // point 25 away from the centre lands at 0.5, halfway to the frame.
    const Affine zoom = Affine::From({0, 0}, 0, Vec2(1 / face.radius)) * Affine::From(-center);
    FramedPainter framed(painter, frame);
    DrawFigure(framed, figure, placement * zoom, {.tint = tint, .shadow = false});
}

}  // namespace ember

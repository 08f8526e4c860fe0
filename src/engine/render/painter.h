#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/text.h"

namespace ember {

struct Atlas;
struct Picture;

/// A corner of a triangle. `uv` runs over the picture's bounds, from (0, 0) at the bottom left to (1, 1).
struct Vertex {
    Vec2 position{};
    Vec2 uv{};
    Color color;
};

/// How a shape meets what is already drawn.
struct Paint {
    Color tint;
    float additive = 0;   ///< 0 covers what lies behind, 1 only adds light to it. Any mix shares one batch.
    bool opaque = false;  ///< Skips blending, for a backdrop without holes. Costs a draw call of its own.
};

inline const Rect kWholePicture{{0, 0}, {1, 1}};

inline constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

/// The corners of `area` as `placement` maps it, anticlockwise from the bottom left.
std::array<Vertex, 4> QuadCorners(const Rect& area, const Rect& uv, const Affine& placement);

/// The smallest rectangle that holds `area` once `transform` has mapped it.
Rect BoundsOf(const Rect& area, const Affine& transform);

/// All that a line `width` long can paint, outline included, about the point it is aligned on.
inline Rect LineExtent(float width, const TextStyle& style) {
    const float start = LineStart(style.align, width);
    return Rect{{start, 0}, {start + width, 0}}.Expanded(style.size + style.outline);
}

/// Everything on screen is drawn through this. Positions are in the current space, always y-up: units in the world,
/// design pixels from the centre of the screen in the interface.
class Painter {
public:
    /// What a drawable can change for itself and, in the interface, for its descendants.
    struct State {
        Affine view;     ///< From the current space to design pixels from the centre of the screen.
        float unit = 1;  ///< The length of one world unit in the current space.
        float alpha = 1;
        std::optional<Rect> clip;  ///< In design pixels from the centre of the screen.
    };

    /// Puts the painter's state back when it goes out of scope.
    class Scope {
    public:
        explicit Scope(Painter& painter) : painter_(painter), saved_(painter.state_) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { painter_.state_ = saved_; }

    private:
        Painter& painter_;
        State saved_;
    };

    virtual ~Painter() = default;

    /// Three indices to a triangle. Without a picture the triangles take their corners' colours alone.
    virtual void DrawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices, const Paint& paint = {}) = 0;

    /// One line of text. `placement` maps the text's own pixels to the current space; their origin is on the
    /// baseline, at the start, middle or end of the line as `style.align` says.
    virtual void DrawText(std::string_view text, const TextStyle& style, const Affine& placement) = 0;

    /// The area of the target that the triangles sent in this frame have covered so far, overlaps counted each time.
    virtual float PixelsCovered() const { return 0; }

    /// Draws what `draw` paints, faded by `alpha` and by what `Fade` has left, as one picture: where its parts overlap,
    /// the ones behind stay hidden as they would be at full strength. `draw` is handed the painter to draw with, which
    /// may not be this one.
    virtual void DrawAsOne(float alpha, const std::function<void(Painter&)>& draw);

    /// Lets go of every picture drawn so far, and reads these atlases now so that no later frame waits for them.
    virtual void Preload(std::span<const Atlas* const> /*atlases*/) {}

    /// `placement` maps the picture's own design pixels, measured from its pivot, to the current space.
    virtual void DrawPicture(const Picture& picture, const Affine& placement, const Paint& paint = {});

    /// Stretches the `uv` part of a picture, or plain colour without one, over `area` as `placement` maps it.
    void DrawQuad(const Picture* picture, const Rect& area, const Rect& uv, const Affine& placement,
                  const Paint& paint = {});

    void FillRect(const Rect& area, Color color, const Affine& placement = {});

    /// A ribbon: the vertices alternate between its two edges.
    void DrawStrip(const Picture* picture, std::span<const Vertex> vertices, const Paint& paint = {});

    /// A convex shape, or a pie around its first vertex.
    void DrawFan(const Picture* picture, std::span<const Vertex> vertices, const Paint& paint = {});

    /// Starts drawing in another space; see `State`.
    void SetSpace(const Affine& view, float unit);

    /// The length of one world unit in the current space: 1 in the world, 100 in the interface.
    float Unit() const { return state_.unit; }

    /// Narrows drawing to `area` of the current space.
    void Clip(const Rect& area);

    /// Multiplies the alpha of all that follows.
    void Fade(float alpha) { state_.alpha *= alpha; }

    /// The part of the current space that can be seen: the design screen, if nothing clips.
    Rect VisibleArea() const;

    bool FadedOut() const { return state_.alpha <= 0; }
    /// What `Fade` has left of the alpha of all that follows.
    float Alpha() const { return state_.alpha; }

    /// Moves, turns or scales all that follows, within the current space.
    void Transform(const Affine& transform) { state_.view = state_.view * transform; }

    /// Whether anything drawn inside `area` of the current space could be seen.
    bool Shows(const Rect& area) const;

    /// Until called again, nothing is drawn inside these areas, in design pixels from the centre of the screen:
    /// something opaque drawn later will cover them. Unlike the `State`, they outlast a `Scope`.
    void SetCovered(std::span<const Rect> areas) { covered_.assign(areas.begin(), areas.end()); }
    /// One more such area, of the current space, which must not be turned: until `Uncover` drops it.
    void Cover(const Rect& area) { covered_.push_back(BoundsOf(area, state_.view)); }
    /// Drops the areas added since there were `count`.
    void Uncover(size_t count) { covered_.resize(std::min(count, covered_.size())); }
    size_t CoveredCount() const { return covered_.size(); }

protected:
    State state_;
    std::vector<Rect> covered_;

private:
    std::vector<std::uint16_t> indices_;  // Reused by strips and fans, so that they do not allocate.
};

/// Draws nothing, and finds the bounds of what it is asked to draw, in design pixels from the centre of the screen.
class MeasuringPainter final : public Painter {
public:
    /// Starts in this space; see `State`.
    MeasuringPainter(const Affine& view, float unit) { SetSpace(view, unit); }

    void DrawTriangles(const Picture* picture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       const Paint& paint) override;
    void DrawText(std::string_view text, const TextStyle& style, const Affine& placement) override;

    /// Empty, with its corners crossed, until something is drawn.
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
};

}  // namespace ember

#pragma once

#include <array>

#include "engine/render/drawable.h"

namespace ember {

struct Picture;

/// A ribbon along the path that its object has just taken, thinning and fading towards the tail.
/// It starts empty whenever it is shown.
class TrailRenderer : public Drawable {
public:
    float seconds;   ///< How long a point of the path lasts.
    float width;     ///< At the head, in units.
    float glow = 0;  ///< 0 covers what lies behind, 1 only adds light.

    TrailRenderer(float seconds, float width, Color tint = kWhite);

    /// Forgets the path, so that a jump to another place leaves no streak.
    void Clear() { count_ = 0; }

    void Draw(Painter& painter) const override;

protected:
    void OnEnable() override { Clear(); }
    void LateUpdate() override;

private:
    static constexpr size_t kMaxPoints = 32;

    struct Point {
        Vec2 position;
        float age;
    };

    const Picture& picture_;
    std::array<Point, kMaxPoints> points_{};  ///< The newest first.
    size_t count_ = 0;
};

}  // namespace ember

#pragma once

#include <string_view>

#include "engine/render/drawable.h"

namespace ember {

struct Picture;

/// A straight beam, rope or chain between two points of the world. Its picture repeats along it and can flow.
class LineRenderer : public Drawable {
public:
    Vec2 from{0, 0};
    Vec2 to{0, 0};
    float width;            ///< In units.
    float scrollSpeed = 0;  ///< Units a second, from `from` towards `to`.
    float glow = 0;         ///< 0 covers what lies behind, 1 only adds light.
    float core = 0;         ///< The share of the width that burns white.

    /// The picture lies along its x axis and needs a `data-box`, so that its ends meet.
    LineRenderer(std::string_view picture, float width, Color tint = kWhite);

    void SetEnds(Vec2 start, Vec2 end) {
        from = start;
        to = end;
    }

    void Draw(Painter& painter) const override;

protected:
    void Update() override;

private:
    float RepeatLength() const;
    void DrawBand(Painter& painter, float thickness, Color tint) const;

    const Picture& picture_;
    float scrolled_ = 0;  ///< In repeats of the picture, 0 to 1.
};

}  // namespace ember

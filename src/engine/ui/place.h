#pragma once

#include "engine/base/math.h"

namespace ember {

/// Where a widget lies in its parent, in design pixels, y up. `TopLeft({20, -30}, {100, 60})` puts the top left corner
/// of a 100 by 60 rectangle 20 to the right of and 30 below its parent's top left corner.
struct Place {
    Vec2 anchor{0.5f, 0.5f};  ///< The point, 0..1 across both rectangles, at which they are joined.
    Vec2 offset{0, 0};
    Vec2 size{0, 0};
    Vec2 stretch{0, 0};  ///< The share of the parent's size that is added to `size`.

    static Place TopLeft(Vec2 offset, Vec2 size) { return {{0, 1}, offset, size}; }
    static Place Top(Vec2 offset, Vec2 size) { return {{0.5f, 1}, offset, size}; }
    static Place TopRight(Vec2 offset, Vec2 size) { return {{1, 1}, offset, size}; }
    static Place Left(Vec2 offset, Vec2 size) { return {{0, 0.5f}, offset, size}; }
    static Place Center(Vec2 offset, Vec2 size) { return {{0.5f, 0.5f}, offset, size}; }
    static Place Right(Vec2 offset, Vec2 size) { return {{1, 0.5f}, offset, size}; }
    static Place BottomLeft(Vec2 offset, Vec2 size) { return {{0, 0}, offset, size}; }
    static Place Bottom(Vec2 offset, Vec2 size) { return {{0.5f, 0}, offset, size}; }
    static Place BottomRight(Vec2 offset, Vec2 size) { return {{1, 0}, offset, size}; }

    /// Centred; also the place to give a child of a `Layout`, which positions it.
    static Place Sized(float width, float height) { return Center({0, 0}, {width, height}); }

    /// The whole parent, less margins.
    static Place Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }
    static Place Inset(float left, float top, float right, float bottom) {
        return {{0.5f, 0.5f}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}, {1, 1}};
    }

    /// The parent's width less `margin` on both sides, `gap` away from its top or bottom.
    static Place TopBand(float height, float gap = 0, float margin = 0) {
        return {{0.5f, 1}, {0, -gap}, {-2 * margin, height}, {1, 0}};
    }
    static Place BottomBand(float height, float gap = 0, float margin = 0) {
        return {{0.5f, 0}, {0, gap}, {-2 * margin, height}, {1, 0}};
    }

    /// The parent's height less `margin` at both ends, `gap` away from its left or right.
    static Place LeftBand(float width, float gap = 0, float margin = 0) {
        return {{0, 0.5f}, {gap, 0}, {width, -2 * margin}, {0, 1}};
    }
    static Place RightBand(float width, float gap = 0, float margin = 0) {
        return {{1, 0.5f}, {-gap, 0}, {width, -2 * margin}, {0, 1}};
    }

    Vec2 SizeIn(Vec2 parent) const { return {size.x + stretch.x * parent.x, size.y + stretch.y * parent.y}; }
    /// Measured from the parent's centre.
    Vec2 CenterIn(Vec2 parent) const { return (anchor - 0.5f) * (parent - SizeIn(parent)) + offset; }
};

}  // namespace ember

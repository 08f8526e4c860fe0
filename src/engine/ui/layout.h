#pragma once

#include "engine/ui/widget.h"

namespace ember {

enum class Axis { Horizontal, Vertical };

/// Where a run of children sits along a layout that is longer than it.
enum class Justify { Start, Center, End };

/// How a `Layout` lines up its children: `Flow::Row(12)`, `Flow::Grid(4, 10).Padded(16)`.
struct Flow {
    Axis axis = Axis::Horizontal;  ///< The way it grows: to the right or downward.
    int lanes = 1;                 ///< Children side by side across that way; 0 is as many as fit.
    float gap = 0;
    float padding = 0;
    Justify justify = Justify::Center;

    static constexpr Flow Row(float gap) { return {Axis::Horizontal, 1, gap}; }
    static constexpr Flow Column(float gap) { return {Axis::Vertical, 1, gap}; }
    /// Fills each row from the left, top row first. With 0 columns there are as many as fit.
    static constexpr Flow Grid(int columns, float gap) { return {Axis::Vertical, columns, gap, 0, Justify::Start}; }

    constexpr Flow Padded(float margin) const { return {axis, lanes, gap, margin, justify}; }
    constexpr Flow Justified(Justify where) const { return {axis, lanes, gap, padding, where}; }
};

/// Positions its shown child widgets, which keep their own sizes, at the end of every step. The lanes are as wide as
/// the widest child and centred in the layout.
class Layout : public Widget {
public:
    Flow flow;

    Layout(const Place& place, const Flow& childFlow) : Widget(place), flow(childFlow) {}

    /// Does it now, for code that needs the positions at once.
    void Arrange();
    /// How far the children reached along the axis, padding included, when last arranged.
    float ContentLength() const { return contentLength_; }
    /// Hides every child, which gives pooled cells back to their pool.
    void HideChildren();

    void LateUpdate() override { Arrange(); }

private:
    std::vector<Widget*> cells_;  // Kept only for its capacity.
    float contentLength_ = 0;
};

}  // namespace ember

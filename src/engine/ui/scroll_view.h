#pragma once

#include "engine/ui/layout.h"

namespace ember {

/// A masked window on a `Layout` that may be longer than itself, moved by dragging, flicking or the mouse wheel.
/// Put the cells into `content`.
class ScrollView : public Widget {
public:
    Layout& content;

    ScrollView(const Place& place, const Flow& flow);

    /// 0 at the start (left or top), 1 at the end.
    float NormalizedPosition() const;
    /// Holds until the player scrolls, so a list that is still filling stays at that share of its length.
    void SetNormalizedPosition(float position);

    void LateUpdate() override;
    void OnDisable() override;
    bool WantsDrag(Vec2 direction) const override;
    void Drag(Vec2 from, Vec2 to) override;
    void EndDrag() override { dragging_ = false; }
    bool Wheel(float notches) override;

protected:
    /// Draws the thumb, in `color`, along the right or bottom edge.
    void DrawSelf(Painter& painter) const override;

private:
    /// The part of a vector that scrolls towards the end.
    float Forward(Vec2 v) const { return content.flow.axis == Axis::Horizontal ? -v.x : v.y; }
    float ViewLength() const { return std::abs(Forward(Size())); }
    float Range() const { return std::max(0.f, content.ContentLength() - ViewLength()); }
    float Overshoot() const { return scrolled_ - std::clamp(scrolled_, 0.f, Range()); }
    void Coast();
    void PlaceContent();

    float scrolled_ = 0;
    float velocity_ = 0;
    float draggedThisStep_ = 0;
    bool dragging_ = false;
    std::optional<float> pinned_;
};

}  // namespace ember

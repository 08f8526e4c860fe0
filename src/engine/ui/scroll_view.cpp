/*
 * Keeps the distance scrolled from the start and writes it to the content's position at the end of
 * each step. A drag adds to it directly while the step works out a speed, with which it coasts
 * after the release and springs back from past an end. A pinned share overrides it until a drag or
 * a wheel turn.
 */
#include "engine/ui/scroll_view.h"

#include "engine/render/painter.h"

namespace ember {
namespace {

// Shares, each for one step.
constexpr float kSpeedKept = 0.95f;
constexpr float kSpeedKeptPastEnd = 0.6f;
constexpr float kSpringBack = 0.2f;
constexpr float kSpeedFollow = 0.4f;

constexpr float kDragPastEnd = 0.35f;  // The content lags behind a finger that pulls it past an end.
constexpr float kRestingSpeed = 6;
constexpr float kPixelsPerNotch = 140;
constexpr float kThumbWidth = 4, kShortestThumb = 30;

}  // namespace

ScrollView::ScrollView(const Place& place, const Flow& flow)
    : Widget(place), content(AddWidget<Layout>(object, "content", Place::Fill(), flow.Justified(Justify::Start))) {
    masks = blocksTouches = true;
}

float ScrollView::NormalizedPosition() const { return pinned_.value_or(InverseLerp(0, Range(), scrolled_)); }

void ScrollView::SetNormalizedPosition(float position) {
    pinned_ = Clamp01(position);
    velocity_ = 0;
    // The range needs the content's current length.
    content.Arrange();
    PlaceContent();
}

void ScrollView::LateUpdate() {
    if (dragging_) {
        // Blending smooths uneven drags, and a finger held still before it lifts loses 40% of the
        // speed each step, so it does not flick.
        velocity_ = Lerp(velocity_, draggedThisStep_ / kStepSeconds, kSpeedFollow);
    } else {
        Coast();
    }
    draggedThisStep_ = 0;
    PlaceContent();
}

void ScrollView::OnDisable() { velocity_ = 0; }

bool ScrollView::WantsDrag(Vec2 direction) const {
    // Takes directions up to 60 degrees off its axis and leaves others to a widget further up.
    return Range() > 0 && std::abs(Forward(direction)) * 2 >= Length(direction);
}

void ScrollView::Drag(Vec2 from, Vec2 to) {
    const float distance = Forward(ToLocal(to) - ToLocal(from));
    // Only a pull further out is slowed: 20 past an end moves 7, while the way back keeps the
    // finger's pace.
    const float moved = distance * Overshoot() > 0 ? distance * kDragPastEnd : distance;
    scrolled_ += moved;
    draggedThisStep_ += moved;
    dragging_ = true;
    pinned_.reset();
}

bool ScrollView::Wheel(float notches) {
    if (Range() == 0) return false;
    // Aims the glide at where it would have ended plus the notches, but never past an end.
    constexpr float kGlideSeconds = kStepSeconds / (1 - kSpeedKept);
    // Keeping 0.95 a step, a glide covers about 20 steps' worth of its speed in all; dividing by
    // that time gives the speed that ends near the goal.
    const float goal = scrolled_ + velocity_ * kGlideSeconds - notches * kPixelsPerNotch;
    velocity_ = (std::clamp(goal, 0.f, Range()) - scrolled_) / kGlideSeconds;
    pinned_.reset();
    return true;
}

void ScrollView::Coast() {
    scrolled_ += velocity_ * kStepSeconds;
    // A long list that has just been replaced by a short one must not be left showing nothing.
    scrolled_ = std::clamp(scrolled_, -ViewLength() / 2, Range() + ViewLength() / 2);
    velocity_ *= Overshoot() == 0 ? kSpeedKept : kSpeedKeptPastEnd;
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
    // Snaps within the last pixel, which shares of a fifth would only approach.
    scrolled_ -= std::abs(Overshoot()) < 1 ? Overshoot() : Overshoot() * kSpringBack;
}

void ScrollView::PlaceContent() {
    if (pinned_) scrolled_ = *pinned_ * Range();
    content.SetAnchoredPosition(content.flow.axis == Axis::Horizontal ? Vec2{-scrolled_, 0} : Vec2{0, scrolled_});
}

void ScrollView::DrawSelf(Painter& painter) const {
    if (Range() == 0) return;
    const float view = ViewLength(), length = std::max(kShortestThumb, view * view / content.ContentLength());
    const float center = (view - length) * (NormalizedPosition() - 0.5f);
    const Rect thumb = content.flow.axis == Axis::Horizontal
                           ? Rect::Centered({center, Bounds().min.y + kThumbWidth}, {length, kThumbWidth})
                           : Rect::Centered({Bounds().max.x - kThumbWidth, -center}, {kThumbWidth, length});
    painter.FillRect(thumb, color, object.WorldTransform());
}

}  // namespace ember

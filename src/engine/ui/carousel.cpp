/*
 * Keeps one fractional position, counted in cells, and lays out the whole row from it. Dragging
 * moves that position directly, while a choice glides it to a whole number. Lifting the finger and
 * turning the wheel both end in `UpdateSelection`, which also tells the listeners.
 */
#include "engine/ui/carousel.h"

namespace ember {
namespace {

constexpr float kGlideSeconds = 0.4f;
constexpr float kFlickSeconds = 0.12f;  // A flick carries as far as the finger would have gone in this time.
constexpr float kSpeedFollow = 0.4f;
constexpr float kDragPastEnd = 0.35f;

}  // namespace

Carousel::Carousel(const Place& place, float pitch) : Widget(place), pitch_(pitch) { masks = blocksTouches = true; }

void Carousel::AddCell(Widget& cell) {
    cells_.emplace_back(cell);
    PlaceCells();
}

void Carousel::UpdateSelection(int index) {
    if (index < 0 || index >= std::ssize(cells_)) return;
    // Two glides would both write `position_`, so the old one goes first.
    glide_.Kill();
    glide_ =
        TweenField(*this, position_, static_cast<float>(index), kGlideSeconds).SetEase(Ease::OutCubic).SetRealTime();
    // Choosing the same cell again glides back to it but signals nothing. `selected_` is already
    // new when listeners run.
    if (std::exchange(selected_, index) != index) onSelectedIndexChanged(index);
}

void Carousel::LateUpdate() {
    // Cells per second, smoothed. Steps without a drag count as zero, so a finger that rests
    // before lifting loses its flick.
    velocity_ = Lerp(velocity_, std::exchange(draggedThisStep_, 0) / kStepSeconds, kSpeedFollow);
    PlaceCells();
}

void Carousel::Drag(Vec2 from, Vec2 to) {
    glide_.Kill();
    const bool isPastEnd = position_ < 0 || position_ > LastIndex();
    // Dragging left moves on to later cells: 100 units at a pitch of 200 add half a cell, or 0.175
    // past either end.
    const float moved = (ToLocal(from).x - ToLocal(to).x) / pitch_ * (isPastEnd ? kDragPastEnd : 1);
    position_ += moved;
    draggedThisStep_ += moved;
}

// At position 1.3 and 3 cells per second, 0.36 is added and the nearest cell is 2.
void Carousel::EndDrag() { SelectNearest(position_ + velocity_ * kFlickSeconds); }

bool Carousel::Wheel(float notches) {
    wheelRest_ -= notches;
    // Two turns of -0.6 notches select nothing at first, then one cell on, with about 0.2 kept for
    // later.
    const float cells = std::trunc(wheelRest_);
    wheelRest_ -= cells;
    if (cells != 0) SelectNearest(static_cast<float>(selected_) + cells);
    return true;
}

void Carousel::SelectNearest(float position) {
    // With no cells the last index is -1, which `UpdateSelection` ignores; `std::clamp` would not
    // allow such bounds.
    UpdateSelection(static_cast<int>(std::lround(std::min(std::max(position, 0.f), LastIndex()))));
}

void Carousel::PlaceCells() {
    for (size_t i = 0; i < cells_.size(); ++i) {
        Widget& cell = *cells_[i];
        const float offset = static_cast<float>(i) - position_, aside = std::clamp(offset, -1.f, 1.f);
        // The neighbours step aside by what the middle cell has grown, so that all gaps stay equal.
        const float x = offset * pitch_ + aside * cell.Size().x * (1 - sideScale) / 2;
        cell.SetAnchoredPosition({x, 0});
        cell.object.SetLocalScale(Lerp(1.f, sideScale, std::abs(aside)));
        // Cells wholly outside the carousel are switched off.
        cell.SetActive(std::abs(x) < (Size().x + cell.Size().x) / 2);
    }
}

}  // namespace ember

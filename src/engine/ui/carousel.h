#pragma once

#include "engine/ui/signal.h"
#include "engine/ui/widget.h"

namespace ember {

/// A masked row of cells with the chosen one large in the middle. It turns by dragging, flicking or the mouse wheel,
/// and always comes to rest on a cell.
class Carousel : public Widget {
public:
    /// Heard as soon as the choice is made, while the cells are still on their way.
    Signal<int> onSelectedIndexChanged;
    float sideScale = 0.75f;  ///< Of every cell but the middle one.

    /// `pitch` is the distance between the centres of two cells at the side.
    Carousel(const Place& place, float pitch);

    /// Takes over the position, scale and showing of one of its children.
    void AddCell(Widget& cell);

    /// -1 until a cell has been chosen.
    int SelectedIndex() const { return selected_; }
    /// Glides to that cell. An index outside the cells is ignored.
    void UpdateSelection(int index);
    void SelectNextCell() { UpdateSelection(selected_ + 1); }
    void SelectPrevCell() { UpdateSelection(selected_ - 1); }

    void LateUpdate() override;
    bool WantsDrag(Vec2 direction) const override { return std::abs(direction.x) * 2 >= Length(direction); }
    void Drag(Vec2 from, Vec2 to) override;
    void EndDrag() override;
    bool Wheel(float notches) override;

private:
    float LastIndex() const { return static_cast<float>(cells_.size()) - 1; }
    void SelectNearest(float position);
    void PlaceCells();

    const float pitch_;
    std::vector<Ref<Widget>> cells_;
    int selected_ = -1;
    Tween glide_;

    // In cells: at 2 the third is in the middle.
    float position_ = 0;
    float velocity_ = 0;
    float draggedThisStep_ = 0;
    float wheelRest_ = 0;  // A touchpad turns by fractions of a notch.
};

}  // namespace ember

/*
 * Keeps each widget's centre and size in step with its place and with the nearest widget above it.
 * Changes of place end in Settle(), which works out the rectangle again and goes on to the
 * children only when the size has changed. Bounds, touch tests and drawing all read that settled
 * size.
 */
#include "engine/ui/widget.h"

#include "engine/render/painter.h"

namespace ember {

constexpr float kCellOverhang = 60;  // How far a badge or a glow may reach beyond its cell.

Widget::Widget(const Place& place) : place_(place) { Settle(); }

void Widget::SetPlace(const Place& place) {
    place_ = place;
    Settle();
}

void Widget::SetAnchoredPosition(Vec2 offset) {
    place_.offset = offset;
    Settle();
}

void Widget::SetSize(Vec2 size) {
    // Only the change goes into the place: with a settled width of 300, asking for 340 adds 40 to
    // what `place_.size` held.
    place_.size += size - size_;
    Settle();
}

void Widget::MoveInto(Host parent) {
    object.SetParent(&parent.object, false);
    Settle();
}

Rect Widget::ScreenBounds() const { return BoundsOf(Bounds(), object.WorldTransform()); }

float Widget::ShownOpacity() const {
    float shown = 1;
    for (const Object* above = &object; above; above = above->Parent()) {
        if (const Widget* widget = above->Find<Widget>()) shown *= widget->opacity;
    }
    return shown;
}

bool Widget::Responds() const {
    for (const Object* above = &object; above; above = above->Parent()) {
        const Widget* widget = above->Find<Widget>();
        if (widget && !widget->interactable) return false;
    }
    return true;
}

Tween Widget::FadeTo(float toOpacity, float seconds) {
    // Two live fades would both write `opacity`, so the old one goes first.
    fade_.Kill();
    return fade_ = TweenField(*this, opacity, toOpacity, seconds).SetRealTime();
}

Tween Widget::SlideTo(Vec2 anchoredPosition, float seconds) {
    slide_.Kill();
    // Each step goes through the setter, so that the object moves along with the place.
    const auto move = [this](Vec2 offset) { SetAnchoredPosition(offset); };
    return slide_ = TweenValue(place_.offset, anchoredPosition, seconds, move).SetRealTime();
}

void Widget::Draw(Painter& painter) const {
    // Skipping whole cells is what keeps a long list as cheap to draw as a short one.
    const bool outOfView = isCell_ && !painter.Shows(ScreenBounds().Expanded(kCellOverhang));
    painter.Fade(outOfView ? 0 : opacity);
    if (painter.FadedOut()) return;
    DrawSelf(painter);
    // The clip comes after DrawSelf(), so it is not yet in force for the widget's own drawing.
    if (masks) painter.Clip(ScreenBounds());
}

void Widget::OnEnable() {
    Settle();
    // Children made by a constructor could not find this widget: it was not on its object yet.
    SettleChildren(object);
}

// Plain objects between two widgets are skipped in the search for a parent; with no widget above,
// the room is zero.
void Widget::Settle() {
    const Widget* parent = object.Parent() ? object.Parent()->FindInParents<Widget>() : nullptr;
    const Vec2 room = parent ? parent->size_ : Vec2{0, 0};
    const Vec2 center = place_.CenterIn(room), size = place_.SizeIn(room);
    if (center != object.LocalPosition()) object.SetLocalPosition(center);
    // The new size is stored before the children settle, because they read it as their room. A
    // move alone stops here: children are placed relative to this object and follow it.
    if (std::exchange(size_, size) != size) SettleChildren(object);
}

// Looks through plain objects to the nearest widgets below. Each of those carries on downwards
// itself if its size changes.
void Widget::SettleChildren(const Object& parent) {
    for (Object* child : parent.Children()) {
        if (Widget* widget = child->Find<Widget>()) {
            widget->Settle();
        } else {
            SettleChildren(*child);
        }
    }
}

}  // namespace ember

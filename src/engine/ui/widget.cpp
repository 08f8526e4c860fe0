#include "engine/ui/widget.h"

#include "engine/render/painter.h"

namespace ember {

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
    place_.size += size - size_;
    Settle();
}

void Widget::MoveInto(Host parent) {
    object.SetParent(&parent.object, false);
    Settle();
}

Rect Widget::ScreenBounds() const {
    const Affine& toScreen = object.WorldTransform();
    const Vec2 size{std::abs(toScreen.x.x) * size_.x + std::abs(toScreen.y.x) * size_.y,
                    std::abs(toScreen.x.y) * size_.x + std::abs(toScreen.y.y) * size_.y};
    return Rect::Centered(toScreen.origin, size);
}

bool Widget::Responds() const {
    for (const Object* above = &object; above; above = above->Parent()) {
        const Widget* widget = above->Find<Widget>();
        if (widget && !widget->interactable) return false;
    }
    return true;
}

Tween Widget::FadeTo(float toOpacity, float seconds) {
    fade_.Kill();
    return fade_ = TweenField(*this, opacity, toOpacity, seconds).SetRealTime();
}

Tween Widget::SlideTo(Vec2 anchoredPosition, float seconds) {
    slide_.Kill();
    const auto move = [this](Vec2 offset) { SetAnchoredPosition(offset); };
    return slide_ = TweenValue(place_.offset, anchoredPosition, seconds, move).SetRealTime();
}

void Widget::Draw(Painter& painter) const {
    painter.Fade(opacity);
    DrawSelf(painter);
    if (masks) painter.Clip(ScreenBounds());
}

void Widget::Settle() {
    const Widget* parent = object.Parent() ? object.Parent()->FindInParents<Widget>() : nullptr;
    const Vec2 room = parent ? parent->size_ : Vec2{0, 0};
    const Vec2 center = place_.CenterIn(room), size = place_.SizeIn(room);
    if (center != object.LocalPosition()) object.SetLocalPosition(center);
    if (std::exchange(size_, size) != size) SettleChildren(object);
}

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

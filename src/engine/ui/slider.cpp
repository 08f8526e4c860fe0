/*
 * Turns a touch's position across the widget into a clamped value and shows it on the optional
 * fill and knob.
 */
#include "engine/ui/slider.h"

namespace ember {

Slider::Slider(const Place& place) : Widget(place) { blocksTouches = true; }

void Slider::SetValue(float value) {
    const float before = std::exchange(value_, Clamp01(value));
    ShowValue();
    // Compared after clamping, so dragging on past an edge stays silent.
    if (value_ != before) onValueChanged(value_);
}

void Slider::OnEnable() {
    Widget::OnEnable();
    ShowValue();
}

void Slider::PointerDown(Vec2 point) { SetValue(InverseLerp(Bounds().min.x, Bounds().max.x, ToLocal(point).x)); }

void Slider::ShowValue() {
    if (fill) fill->fillAmount = value_;
    if (knob) knob->SetAnchoredPosition({(value_ - 0.5f) * Size().x, 0});
}

}  // namespace ember

/*
 * Turns input events into calls on widgets, remembering for each finger what it touched, presses,
 * drags and hovers over, and for each held key the button it pressed. A press ends when the finger
 * or key is released, when another widget takes over the drag, or when the widget is hidden.
 * Callbacks may hide widgets, so handles are checked after each event and again before a click.
 */
#include "engine/ui/ui_input.h"

#include <ranges>

#include "engine/ui/button.h"
#include "engine/ui/ui_query.h"

namespace ember {
namespace {

constexpr float kDragThreshold = 12;  // A tap may wander this far.

/// The first widget, from `widget` upward, that `accepts`.
Widget* FirstUpward(Widget* widget, auto accepts) {
    for (const Object* object = widget ? &widget->object : nullptr; object; object = object->Parent()) {
        Widget* candidate = object->Find<Widget>();
        if (candidate && candidate->Responds() && accepts(*candidate)) return candidate;
    }
    return nullptr;
}

Widget* ResponderAt(Vec2 point) {
    // Does not look further up, so a front widget that does not respond keeps the press from its
    // ancestors.
    Widget* widget = WidgetAt(point);
    return widget && widget->Responds() ? widget : nullptr;
}

/// Empties the handle, then tells the widget it held.
void LetGo(Ref<Widget>& held, void (Widget::*tell)()) {
    // Emptied first, so that whatever the call sets off cannot tell the widget twice.
    if (Widget* widget = std::exchange(held, nullptr).Get()) (widget->*tell)();
}

void Hover(Ref<Widget>& hovered, Widget* widget) {
    if (hovered == widget) return;
    LetGo(hovered, &Widget::PointerExit);
    hovered = widget;
    if (widget) widget->PointerEnter();
}

bool IsHidden(const Ref<Widget>& widget) { return widget && !widget->IsRunning(); }

}  // namespace

bool UiInput::WasPressed(std::string_view button) const { return std::ranges::count(pressed_, button) > 0; }

void UiInput::Run(Phase phase) {
    if (phase != Phase::Input) return;
    pressed_.clear();
    ReleaseHidden();
    for (const InputEvent& event : input_.Events()) {
        Handle(event);
        // One finger's click may hide what another is holding.
        ReleaseHidden();
    }
}

void UiInput::Handle(const InputEvent& event) {
    using Type = InputEvent::Type;
    const auto finger = std::ranges::find(fingers_, event.finger, &Finger::id);
    switch (event.type) {
        case Type::FingerDown: return FingerDown(event.finger, event.position);
        case Type::KeyDown: return KeyDown(event.key);
        case Type::KeyUp: return KeyUp(event.key);
        case Type::Wheel:
            // The test itself scrolls: a view with nothing to scroll returns false and the wheel
            // goes on to the next widget up.
            FirstUpward(WidgetAt(event.position), [&](Widget& w) { return w.Wheel(event.delta.y - event.delta.x); });
            return;
        case Type::FingerMove:
            if (finger != fingers_.end()) FingerMove(*finger, event.position);
            return;
        case Type::FingerUp:
        case Type::FingerCancel:
            if (finger == fingers_.end()) return;
            FingerUp(*finger, event.type == Type::FingerUp);
            fingers_.erase(finger);
            return;
    }
}

void UiInput::FingerDown(FingerId id, Vec2 position) {
    Widget* responder = ResponderAt(position);
    // The touched widget is kept even if it does not respond, since a drag may start on it and be
    // taken by an ancestor.
    fingers_.push_back({id, position, position, WidgetAt(position), responder, responder});
    if (responder) responder->PointerDown(position);
}

void UiInput::FingerMove(Finger& finger, Vec2 position) {
    const Vec2 from = std::exchange(finger.position, position), travel = position - finger.start;
    if (!finger.dragged && Length(travel) > kDragThreshold) {
        // Asked again on each move until some widget wants it, with the whole travel since the
        // finger went down.
        finger.dragged = FirstUpward(finger.touched.Get(), [&](Widget& w) { return w.WantsDrag(travel); });
        // A scroll view that takes the drag ends the press on a button inside it; a slider that
        // was pressed and is dragged stays pressed.
        if (finger.dragged && finger.dragged != finger.pressed) LetGo(finger.pressed, &Widget::PointerUp);
    }
    if (finger.dragged) finger.dragged->Drag(from, position);
    Hover(finger.hovered, finger.dragged ? nullptr : ResponderAt(position));
}

void UiInput::FingerUp(Finger& finger, bool mayClick) {
    const bool clicks = mayClick && !finger.dragged && finger.pressed == ResponderAt(finger.position);
    // Kept apart, as the calls below empty the handles; they may also hide the widget, which is
    // then not clicked.
    const Ref<Widget> clicked = clicks ? finger.pressed : nullptr;
    LetGo(finger.dragged, &Widget::EndDrag);
    LetGo(finger.pressed, &Widget::PointerUp);
    LetGo(finger.hovered, &Widget::PointerExit);
    if (clicked && clicked->IsRunning()) clicked->Click();
}

void UiInput::KeyDown(Key key) {
    const std::vector<Widget*> widgets = VisibleWidgets();
    for (Widget* widget : widgets | std::views::reverse) {
        auto* button = dynamic_cast<Button*>(widget);
        // A covered button passes the key on to the next one, while a reachable one that does not
        // respond swallows it.
        if (!button || std::ranges::count(button->keys, key) == 0 || !TouchReaches(*button)) continue;
        if (!button->Responds() || RealTime() < button->keysFrom) return;
        keys_.push_back({key, button});
        button->PointerDown(ScreenCenter(*button));
        // The press itself may have hidden it.
        if (button->IsRunning()) button->Click();
        return;
    }
}

void UiInput::KeyUp(Key key) {
    const auto held = std::ranges::find(keys_, key, &HeldKey::key);
    if (held == keys_.end()) return;
    LetGo(held->pressed, &Widget::PointerUp);
    keys_.erase(held);
}

void UiInput::ReleaseHidden() {
    for (Finger& finger : fingers_) {
        if (IsHidden(finger.touched)) finger.touched = nullptr;
        if (IsHidden(finger.dragged)) LetGo(finger.dragged, &Widget::EndDrag);
        if (IsHidden(finger.pressed)) LetGo(finger.pressed, &Widget::PointerUp);
        if (IsHidden(finger.hovered)) LetGo(finger.hovered, &Widget::PointerExit);
    }
    for (HeldKey& held : keys_) {
        // The entry stays, empty, until the key is up.
        if (IsHidden(held.pressed)) LetGo(held.pressed, &Widget::PointerUp);
    }
}

}  // namespace ember

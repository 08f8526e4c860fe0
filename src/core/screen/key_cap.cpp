/*
 * Draws key caps and decides when they show. `ShowFirstKey` and `GiveKey` both go through
 * `ShowKey`, which builds a hidden cap and hands it to the widget's `KeyCapsWhenTyping`. From then
 * on `LateUpdate` switches the cap on and off.
 */
#include "core/screen/key_cap.h"

#include "core/screen/widgets.h"
#include "engine/platform/input.h"

namespace ember {
namespace {

constexpr float kHeight = 26, kPadding = 14;
constexpr LabelStyle kLettering = theme::kLabel.Size(18).Tint(theme::kInk);

std::string KeyName(Key key) {
    if (key <= Key::Z) return {static_cast<char>('A' + static_cast<int>(key) - static_cast<int>(Key::A))};
    // Counts on the digits following Z as 1 to 9 and then 0: the tenth gives 10 % 10 = 0.
    if (key <= Key::Digit0) return std::to_string((static_cast<int>(key) - static_cast<int>(Key::Z)) % 10);
    switch (key) {
        case Key::Return: return "ENTER";
        case Key::Escape: return "ESC";
        case Key::Tab: return "TAB";
        case Key::Space: return "SPACE";
        case Key::Left: return "LEFT";
        case Key::Right: return "RIGHT";
        case Key::Up: return "UP";
        case Key::Down: return "DOWN";
        default: return "BACK";
    }
}

}  // namespace

Image& AddKeyCap(Host parent, Key key, Vec2 offset) {
    const std::string name = KeyName(key);
    // The floor of `kHeight` keeps a one-letter cap from being narrower than it is tall.
    const Vec2 size{std::max(kHeight, MeasureText(name, kLettering.letters) + kPadding), kHeight};
    Image& cap = AddImage(parent, "keyCap", Place::Center(offset, size), "ui/frames#key_cap");
    AddText(cap, "key", Place::Inset(0, 0, 0, 2), name, kLettering);
    return cap;
}

void KeyCapsWhenTyping::LateUpdate() {
    const bool hasKeyboard = World::Current().Use<Input>().HasKeyboard();
    // A button that cannot be pressed names no key.
    for (const Ref<Image>& cap : caps) cap->SetActive(hasKeyboard && cap->Responds());
}

void ShowKey(Widget& widget, Key key, std::optional<Vec2> offset) {
    constexpr Vec2 kInsideTheCorner{10, -6};
    // Y points up: on a 100 by 60 widget the cap's centre is at (-50, 30) + (10, -6) = (-40, 24).
    const Vec2 corner = Vec2{-widget.Size().x, widget.Size().y} / 2.f + kInsideTheCorner;
    Image& cap = AddKeyCap(widget, key, offset.value_or(corner));
    cap.Hide();
    // Reused if present, so that a widget with several keys has one component switching all its
    // caps.
    KeyCapsWhenTyping* shower = widget.object.Find<KeyCapsWhenTyping>();
    (shower ? *shower : widget.object.Add<KeyCapsWhenTyping>()).caps.push_back(cap);
}

void ShowFirstKey(Button& button, std::optional<Vec2> offset) {
    if (!button.keys.empty()) ShowKey(button, button.keys.front(), offset);
}

void GiveKey(Button& button, Key key, std::optional<Vec2> offset) {
    button.keys = {key};
    ShowKey(button, key, offset);
}

}  // namespace ember

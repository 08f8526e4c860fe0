#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/input.h"

namespace ember {

class Widget;

/// Turns each step's touches, keys and wheel into the widgets' pointer calls. A key is one more finger, laid on the
/// button that lists it.
class UiInput : public System {
public:
    /// Makes the world's `Input` first, so that it runs first.
    UiInput() : input_(World::Current().Use<Input>()) {}

    void NotePress(std::string_view button) { pressed_.emplace_back(button); }
    bool WasPressed(std::string_view button) const;

    void Run(Phase phase) override;

private:
    struct Finger {
        FingerId id = 0;
        Vec2 start{0, 0};
        Vec2 position{0, 0};
        Ref<Widget> touched;  ///< What it came down on; a drag that starts is offered to this and upward.
        Ref<Widget> pressed;  ///< Owed a `PointerUp`.
        Ref<Widget> hovered;
        Ref<Widget> dragged;
    };

    struct HeldKey {
        Key key;
        Ref<Widget> pressed;
    };

    void Handle(const InputEvent& event);
    void FingerDown(FingerId id, Vec2 position);
    void FingerMove(Finger& finger, Vec2 position);
    void FingerUp(Finger& finger, bool mayClick);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void ReleaseHidden();

    const Input& input_;
    std::vector<Finger> fingers_;
    std::vector<HeldKey> keys_;
    std::vector<std::string> pressed_;
};

}  // namespace ember

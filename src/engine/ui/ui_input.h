#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/platform/key.h"
#include "engine/scene/world.h"

namespace ember {

class Widget;

/// Turns each step's touches, keys and wheel into the widgets' pointer calls. A key is one more finger, laid on the
/// button that lists it.
class UiInput : public System {
public:
    /// Whether the player has pressed a key yet, and so would like to see which buttons have one.
    bool KeyboardUsed() const { return keyboardUsed_; }

    void NotePress(std::string_view button) { pressed_.emplace_back(button); }
    bool WasPressed(std::string_view button) const;

    void Run(Phase phase) override;

private:
    struct Finger {
        int id = 0;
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

    void FingerDown(int id, Vec2 position);
    void FingerMove(int id, Vec2 position);
    void FingerUp(int id, bool mayClick);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void ReleaseHidden();
    Finger* FindFinger(int id);

    std::vector<Finger> fingers_;
    std::vector<HeldKey> keys_;
    std::vector<std::string> pressed_;
    bool keyboardUsed_ = false;
};

}  // namespace ember

#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/platform/key.h"
#include "engine/scene/world.h"

namespace ember {

using FingerId = int64_t;
inline constexpr FingerId kMouseFinger = -1;

/// One thing the player did. Positions are in design pixels from the centre of the screen, y-up.
struct InputEvent {
    /// `FingerCancel` lets go without meaning it, as when the window loses focus: it must not click.
    enum class Type { FingerDown, FingerMove, FingerUp, FingerCancel, Wheel, KeyDown, KeyUp };

    Type type;
    FingerId finger = 0;
    Vec2 position{0, 0};
    Vec2 delta{0, 0};  ///< How far the finger moved, or the wheel's notches (away from the player is +y).
    Key key{};
};

/// Fingers, wheel and keys, as `World::Current().Use<Input>()`. The window or a test feeds it at any time; the game
/// sees the events in the next step. A release is held back a step if its press is new, so every press lasts one.
class Input : public System {
public:
    void PressFinger(FingerId finger, Vec2 position);
    /// Ignored unless that finger is down.
    void MoveFinger(FingerId finger, Vec2 position);
    void ReleaseFinger(FingerId finger, Vec2 position);
    void TurnWheel(Vec2 position, Vec2 notches);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    /// Lets go of every finger and key.
    void ReleaseHeld();
    /// Lets go of everything, and tells the next step that the player looked away.
    void LoseFocus();

    /// This step's events, in order. Every down is followed in time by exactly one up or cancel.
    std::span<const InputEvent> Events() const { return events_; }

    bool IsHeld(Key key) const;
    /// Whether it went down, or up, in this step.
    bool WasPressed(Key key) const { return Happened(InputEvent::Type::KeyDown, key); }
    bool WasReleased(Key key) const { return Happened(InputEvent::Type::KeyUp, key); }
    /// Whether the player has pressed a key or the mouse yet, and so sits at a keyboard.
    bool HasKeyboard() const { return hasKeyboard_; }
    /// Whether the window lost the player's attention, to another window or to being minimised, before this step.
    bool LostFocus() const { return lostFocus_; }

    void Run(Phase phase) override;

private:
    struct Finger {
        FingerId id;
        Vec2 position;
    };

    bool Happened(InputEvent::Type type, Key key) const;
    bool EndsNewPress(const InputEvent& event) const;

    // As fed, which runs ahead of what the game has seen.
    std::vector<InputEvent> waiting_;
    std::vector<Finger> fingersDown_;
    std::vector<Key> keysDown_;

    std::vector<InputEvent> events_;
    std::vector<Key> keysHeld_;
    bool hasKeyboard_ = false;
    bool focusLeft_ = false, lostFocus_ = false;
};

}  // namespace ember

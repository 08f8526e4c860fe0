#pragma once

#include <array>
#include <vector>

#include "battle/hero/skill.h"
#include "engine/base/enum.h"
#include "engine/scene/world.h"

namespace ember {

/// The move state. The `Down` and `Up` values last for the frame of the press or release.
enum class AxisType { None, RightDown, Right, RightUp, LeftDown, Left, LeftUp };

EMBER_ENUM(BattleButton, Q, W, E, R, A, Up, Spell, Expert, Left, Right)

constexpr BattleButton ButtonOf(Skill skill) { return static_cast<BattleButton>(skill); }

/// The state of the battle's buttons: the HUD writes it, the hero on the field reads it.
class InputManager final : public System {
public:
    static InputManager& Instance() { return World::Current().Use<InputManager>(); }

    void Press(BattleButton button);
    void Release(BattleButton button);

    /// In this frame.
    bool WasPressed(BattleButton button) const { return StateOf(button).pressed; }
    bool WasReleased(BattleButton button) const { return StateOf(button).released; }
    bool IsHeld(BattleButton button) const { return StateOf(button).held; }

    /// Of two move buttons held together the later one counts.
    AxisType Axis() const { return axis_; }
    /// -1 or 1 while the move state points that way, otherwise 0.
    int MoveDirection() const;
    /// A new hero stands still until the next press.
    void ResetAxis() { axis_ = AxisType::None; }

    void Run(Phase phase) override;

private:
    struct ButtonState {
        bool held = false, pressed = false, released = false;
    };

    const ButtonState& StateOf(BattleButton button) const { return buttons_[static_cast<size_t>(button)]; }
    void ReleaseMove(BattleButton button);

    std::array<ButtonState, EnumCount<BattleButton>()> buttons_;
    AxisType axis_ = AxisType::None;
};

}  // namespace ember

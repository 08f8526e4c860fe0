/*
 * Keeps a held flag and one-frame pressed and released flags for each battle button, and folds the
 * two move buttons into one axis state. Press and Release write as input arrives. Run acts only at
 * the end of the frame, where it drops the one-frame flags and settles the Down and Up axis
 * values, so readers must look before that phase.
 */
#include "battle/hero/input_manager.h"

namespace ember {

void InputManager::Press(BattleButton button) {
    ButtonState& state = buttons_[static_cast<size_t>(button)];
    state.held = state.pressed = true;
    if (button == BattleButton::Left) axis_ = AxisType::LeftDown;
    if (button == BattleButton::Right) axis_ = AxisType::RightDown;
}

void InputManager::Release(BattleButton button) {
    ButtonState& state = buttons_[static_cast<size_t>(button)];
    if (!state.held) return;
    state.held = false;
    state.released = true;
    if (button == BattleButton::Left || button == BattleButton::Right) ReleaseMove(button);
}

void InputManager::ReleaseMove(BattleButton button) {
    const bool isLeft = button == BattleButton::Left;
    // Only the button that steers matters. With Left held and Right pressed later, releasing Left
    // changes nothing, while releasing Right hands the axis back to Left.
    if (MoveDirection() != (isLeft ? -1 : 1)) return;
    if (IsHeld(isLeft ? BattleButton::Right : BattleButton::Left)) {
        axis_ = isLeft ? AxisType::RightDown : AxisType::LeftDown;
    } else {
        axis_ = isLeft ? AxisType::LeftUp : AxisType::RightUp;
    }
}

int InputManager::MoveDirection() const {
    if (axis_ == AxisType::LeftDown || axis_ == AxisType::Left) return -1;
    return axis_ == AxisType::RightDown || axis_ == AxisType::Right ? 1 : 0;
}

void InputManager::Run(Phase phase) {
    if (phase != Phase::EndOfFrame) return;
    for (ButtonState& state : buttons_) state.pressed = state.released = false;
    const int direction = MoveDirection();
    axis_ = direction < 0 ? AxisType::Left : direction > 0 ? AxisType::Right : AxisType::None;
}

}  // namespace ember

#include "heroes/vi/vi_input.h"

#include "heroes/vi/vi_play_animation.h"

namespace ember {

void Vi_Input::OnCreate() {
    GetInput::OnCreate();
    vi = object.Get<Vi_PlayAnimation>();
}

void Vi_Input::GetInputInAndroid() {
    if (!vi->IsCharging()) return GetInput::GetInputInAndroid();
    vi->SetWalking(Steer(speedOnQ));
    // Asked whether Q is still held, not whether it was let go in this frame: a release together with a move
    // button's, or a tap within one frame, still throws the punch.
    if (!InputManager::Instance().IsHeld(BattleButton::Q)) vi->EndQ();
}

}  // namespace ember

/*
 * Replaces the common input step while Q charges, and adds a quicker walk to it while the
 * camouflage is on and nothing holds him.
 */
#include "heroes/pyke/pyke_input.h"

#include "battle/hero/player.h"
#include "heroes/pyke/pyke_play_animation.h"

namespace ember {

void Pyke_Input::OnCreate() {
    GetInput::OnCreate();
    pyke = object.Get<Pyke_PlayAnimation>();
}

void Pyke_Input::GetInputInAndroid() {
    if (pyke->isStartQ) {
        pyke->PlayMixMove(Steer(Pyke_PlayAnimation::speedOnQ));
        // EndQ clears isStartQ, so the common step is back on the next call.
        if (!InputManager::Instance().IsHeld(BattleButton::Q)) pyke->EndQ();
        return;
    }
    if (pyke->isOnSkill2 && !pyke->IsHeld()) Steer(Pyke_PlayAnimation::kCamouflageSpeed);
    GetInput::GetInputInAndroid();
}

}  // namespace ember

#include "heroes/jinx/jinx_input.h"

#include "battle/hero/player.h"
#include "heroes/jinx/jinx_play_animation.h"

namespace ember {

void JinX_Input::OnCreate() {
    GetInput::OnCreate();
    jinx = object.Get<JinX_PlayAnimation>();
}

void JinX_Input::GetInputInAndroid() {
    const InputManager& input = InputManager::Instance();
    if (!input.IsHeld(BattleButton::A)) isKeepA = false;

    // Only a press on the ground, with nothing else under way, may grow into the minigun; an attack in the air
    // may not.
    const Status& status = player->status;
    const bool wasFree = !status.isUsingSkill;
    GetInput::GetInputInAndroid();
    if (wasFree && status.isDuringAttack1 && input.IsHeld(BattleButton::A)) isKeepA = true;

    if (jinx->IsOnAttack4()) WalkOnAttack4();
}

void JinX_Input::WalkOnAttack4() {
    if (Steer(kMinigunWalkShare)) {
        if (!jinx->IsWalkingOnAttack4()) jinx->PlayAttack4Move();
    } else if (jinx->IsWalkingOnAttack4()) {
        jinx->ClearAttack4Move();
    }
}

}  // namespace ember

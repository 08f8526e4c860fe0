/*
 * Runs the common input step and, while the barrage lasts, turns him to the pressed side and moves
 * him on top of it. The legs are told to halt before the early return, so letting go of the
 * buttons stops them too.
 */
#include "heroes/lucian/lucian_get_input.h"

#include "battle/hero/player.h"
#include "heroes/lucian/lucian_play_animation.h"

namespace ember {

void Lucian_GetInput::OnCreate() {
    GetInput::OnCreate();
    lucian_Anim = object.Get<Lucian_PlayerPlayAnimation>();
}

void Lucian_GetInput::GetInputInAndroid() {
    GetInput::GetInputInAndroid();
    if (!lucian_Anim->IsUlt()) return;
    const int direction = InputManager::Instance().MoveDirection();
    Status& status = player->status;
    status.isMoving = direction != 0;
    lucian_Anim->SetStepping(status.isMoving);
    if (!status.isMoving) return;
    Face(static_cast<float>(direction));
    // Facing 1 with ultDirection -1 gives a negative step: he backs away from where he aims.
    const float step = status.moveSpeed * DeltaTime() * player->Facing() * static_cast<float>(ultDirection);
    object.Move({step * kUltStepShare, 0});
}

}  // namespace ember

#include "heroes/jhin/jhin_input.h"

#include "heroes/jhin/jhin_play_animation.h"

namespace ember {

void Jhin_Input::OnCreate() {
    GetInput::OnCreate();
    jhin_ = object.Get<Jhin_PlayAnimation>();
}

// With an empty magazine the press is as if it had not been made: the skills, the jump and the walk still answer.
bool Jhin_Input::WantsAttack() const { return jhin_->normalAttackCount > 0 && GetInput::WantsAttack(); }

bool Jhin_Input::QueueCombo() {
    if (!jhin_->isDuringAttack3) return GetInput::QueueCombo();
    if (WantsAttack()) jhin_->isNextAttack4 = true;
    return true;
}

}  // namespace ember

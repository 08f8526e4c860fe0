/*
 * Feeds Vayne's buttons to her kit, turning attack presses during R's empowered shot into a
 * request for the next one.
 */
#include "heroes/vayne/vayne_input.h"

#include "battle/hero/count_down_skill.h"
#include "heroes/vayne/vayne_play_animation.h"

namespace ember {

void Vayne_Input::OnCreate() {
    GetInput::OnCreate();
    vayne = object.Get<VaynePlayAnimation>();
}

bool Vayne_Input::CanUseSkill(Skill skill) const { return CountDownSkill::Ins->IsCanUseSkill(skill); }

// On the ground and in the air alike.
bool Vayne_Input::QueueCombo() {
    if (!vayne->isOnUlt || !vayne->isDuringNormalAT) return GetInput::QueueCombo();
    // Only noted here; ChainEmpoweredShot takes it up at the shot's "call".
    if (WantsAttack()) vayne->isNextNormalAT = true;
    return true;
}

}  // namespace ember

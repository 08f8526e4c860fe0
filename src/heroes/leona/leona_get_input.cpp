/*
 * Checks for Q and E while the guard is opening, after the usual input.
 */
#include "heroes/leona/leona_get_input.h"

#include "battle/hero/count_down_skill.h"
#include "heroes/leona/leona_play_animation.h"

namespace ember {

void Leona_GetInput::GetInputInAndroid() {
    GetInput::GetInputInAndroid();

    auto& leo = object.Get<Leona_PlayAnimation>();
    for (const Skill skill : {Skill::Q, Skill::E}) {
        // OnSkill2Change clears isOnSkill2, so when both are wanted at once Q goes and E is
        // skipped.
        if (!leo.isOnSkill2 || !WantsSkill(skill)) continue;
        CountDownSkill::Ins->SetUseSkill(skill);
        leo.OnSkill2Change();
        leo.PlaySkill(skill);
    }
}

}  // namespace ember

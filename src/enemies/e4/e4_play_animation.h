#pragma once

#include "enemies/melee_controller.h"

namespace ember {

/// The smith: a slow hammer, and as his skill a leaping blow that may stun.
class E4_PlayAnimation final : public MeleeController {
public:
    E4_PlayAnimation();

protected:
    void OnAttackEvent(std::string_view event) override;
    void OnCompleteSkill() override;
    void OnSkillEvent(std::string_view event) override;

private:
    Ref<EnemyAttack> skillBox;
};

void RegisterE4();

}  // namespace ember

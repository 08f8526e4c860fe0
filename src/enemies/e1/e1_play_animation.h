#pragma once

#include "enemies/melee_controller.h"

namespace ember {

/// The horned raider: a lunging chop, and a charge as its skill. The third variant does not brake, and skids on.
class E1_PlayAnimation : public MeleeController {
public:
    E1_PlayAnimation();

protected:
    void OnSkillEvent(std::string_view event) override;

    Ref<EnemyAttack> skillBox;
    AudioType dashSound = AudioType::e_skillluot1, skillSound = AudioType::e1_dam2;
};

void RegisterE1();

}  // namespace ember

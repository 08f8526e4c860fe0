#pragma once

#include "enemies/melee_controller.h"

namespace ember {

/// The duellist: a long lunge, and as its skill a running thrust or a leaping cut. Any hit breaks its form.
class E2_PlayAnimation final : public MeleeController {
public:
    E2_PlayAnimation();

protected:
    void OnSkillEvent(std::string_view event) override;

private:
    Ref<EnemyAttack> skillBox;
    /// How much the leap rises for each unit that it sets off forward.
    float value = 1.7f;
};

void RegisterE2();

}  // namespace ember

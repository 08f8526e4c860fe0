#pragma once

#include "enemies/melee_controller.h"

namespace ember {

/// The lancer, who outreaches every sword. His skill is a far-reaching thrust, or three spears hurled from a jump.
class E5_PlayAnimation final : public MeleeController {
public:
    E5_PlayAnimation();

protected:
    void OnSkillEvent(std::string_view event) override;

private:
    Ref<EnemyAttack> skillBox;
    Ref<Object> shootPoint;
};

void RegisterE5();

}  // namespace ember

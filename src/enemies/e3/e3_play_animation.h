#pragma once

#include <array>

#include "enemies/melee_controller.h"

namespace ember {

/// The headsman: his greatsword falls once with all his weight, or splits the ground in three places, one after
/// another.
class E3_PlayAnimation final : public MeleeController {
public:
    E3_PlayAnimation();

protected:
    void OnSkillEvent(std::string_view event) override;

private:
    Ref<EnemyAttack> skill1Box;
    std::array<Ref<EnemyAttack>, 3> skillBoxes;
};

void RegisterE3();

}  // namespace ember
